#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Hosts, ids, tokens and links, by dotted key ("tournament.host"). content/settings.yaml declares every key with its
/// default; any other key is a Fault, whose text is one line fit for the player and never shows a value.
namespace korvane::Settings {

const std::string& Text(std::string_view key);

/// A password or a token is masked in the log from now on.
void Set(std::string_view key, std::string value);

/// Takes over the values of a YAML file, whose keys may be nested or dotted.
void ApplyFile(const std::filesystem::path& path);

/// Takes over one "KEY=VALUE".
void ApplyAssignment(std::string_view assignment);

}  // namespace korvane::Settings
