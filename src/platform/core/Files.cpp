/*
 * Reads and writes whole files, checks relative names, and locates the program's folder and
 * temporary ones. A failed read gives none, while a failed write throws.
 */
#include "platform/core/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/core/Fault.h"

namespace korvane {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const Path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Lying beside the target keeps the rename within one folder, and the process id keeps two
    // processes from sharing an unfinished file.
    const Path unfinished = fmt::format("{}.{}.tmp", path.string(), getpid());

    std::ofstream file(unfinished, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk may show only here; the stream must be tested
    // after it.
    file.close();
    if (file && std::rename(unfinished.c_str(), path.c_str()) == 0) return;

    // Taken before the removal, which may change errno.
    const std::string reason = std::strerror(errno);
    fs::remove(unfinished, error);
    throw Fault("cannot write {}: {}", path.string(), reason);
}

bool StaysInside(std::string_view name) {
    const Path path(name);
    // The explicit length keeps the null character in the set. Whole path parts are compared, so
    // "a..b" passes and "a/../b" does not.
    return !name.empty() && name.find_first_of(std::string_view("\\\0", 2)) == name.npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

Path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "korvane-XXXXXX";
    // mkdtemp fills in the six X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw Fault("cannot make a temporary folder: {}", std::strerror(errno));
    location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(location, ignored);
}

}  // namespace korvane
