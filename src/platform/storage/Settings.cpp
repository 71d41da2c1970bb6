/*
 * Flattens nested YAML into one map from dotted key to text. The map starts as the parsed defaults
 * asset, and that fixes which keys exist. Files and single assignments both end in Set, which
 * replaces the value of an existing key and adds none. Reads and writes share Find, which throws a
 * Fault for a key outside the map.
 */
#include "platform/storage/Settings.h"

#include <yaml-cpp/yaml.h>

#include <map>

#include "platform/core/Assets.h"
#include "platform/core/Fault.h"
#include "platform/core/Files.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"

namespace korvane::Settings {
namespace {

constexpr const char* kDefaultsAsset = "settings.yaml";
constexpr size_t kLongestKey = 200;  // also ends an alias that contains itself

using Values = std::map<std::string, std::string, std::less<>>;

// `a: {b: 1}` gives the key "a.b" with the text "1". A key without a value is stored as empty
// text.
void Flatten(const YAML::Node& section, const std::string& prefix, Values& values) {
    // A list fails here, as does a bare scalar at the root. Each level adds at least a dot to the
    // prefix, so the length test bounds the recursion.
    if (!section.IsMap() || prefix.size() > kLongestKey) throw YAML::Exception(section.Mark(), "expected 'key: value'");
    for (const auto& entry : section) {
        const std::string key = prefix + entry.first.as<std::string>();
        if (entry.second.IsScalar() || entry.second.IsNull()) {
            values[key] = entry.second.Scalar();
        } else {
            Flatten(entry.second, key + ".", values);
        }
    }
}

Values Parse(const std::string& text, const std::string& fileName) {
    Values values;
    try {
        // An empty document loads as null and gives no values instead of failing the map test.
        if (const YAML::Node root = YAML::Load(text); !root.IsNull()) Flatten(root, "", values);
    } catch (const YAML::Exception& error) {
        // The parser counts lines from 0, people from 1.
        throw Fault("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
    }
    return values;
}

struct CurrentSettings {
    Values values = Parse(Assets::Read(kDefaultsAsset), kDefaultsAsset);
};

Global<CurrentSettings> current;

std::string& Find(std::string_view key) {
    const auto entry = current->values.find(key);
    if (entry == current->values.end()) throw Fault("There is no setting '{}'", key);
    return entry->second;
}

}  // namespace

const std::string& Text(std::string_view key) { return Find(key); }

void Set(std::string_view key, std::string value) {
    // Masking goes by the end of the key and comes before Find, which may throw.
    if (!value.empty() && (key.ends_with("password") || key.ends_with("token"))) Log::Mask(value);
    Find(key) = std::move(value);
}

void ApplyFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw Fault("Cannot read {}", path.string());
    for (auto& [key, value] : Parse(*text, path.string())) {
        // Checked here as well as in Find so that the message names the file.
        if (!current->values.contains(key)) throw Fault("{}: there is no setting '{}'", path.string(), key);
        Set(key, std::move(value));
    }
}

void ApplyAssignment(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) throw Fault("A setting is given as KEY=VALUE");
    // Splits at the first '=', so "a.b=x=y" sets "a.b" to "x=y" and "a.b=" sets it to empty text.
    Set(assignment.substr(0, equals), std::string(assignment.substr(equals + 1)));
}

}  // namespace korvane::Settings
