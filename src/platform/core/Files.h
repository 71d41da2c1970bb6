#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

using Path = std::filesystem::path;

std::optional<std::string> ReadFile(const Path& path);

/// Makes the folders on the way, and replaces the file only once the new one is whole. Throws a `Fault` on failure.
void WriteFile(const Path& path, std::string_view bytes);

/// Whether `name` is a relative path that stays below the folder it is joined to.
bool StaysInside(std::string_view name);

/// The folder of the running program.
Path ProgramFolder();

/// A new folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Location() const { return location; }

private:
    Path location;
};

}  // namespace korvane
