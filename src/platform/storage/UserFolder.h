#pragma once

#include <filesystem>

/// The folder that holds the player's save, settings and downloads.
namespace korvane::UserFolder {

/// Where the system keeps this game's data for the current user.
std::filesystem::path SystemDefault();

/// Creates the folder if need be and claims it until the engine ends. Throws a Fault, whose text is one line fit for
/// the player, when it cannot be made or another game has claimed it.
void Open(const std::filesystem::path& path);

/// The opened folder. When none was opened, a temporary one that is removed with the engine.
const std::filesystem::path& Path();

}  // namespace korvane::UserFolder
