/*
 * Settles the one folder the process works in. Open creates the directory, locks it and records
 * its absolute path, which Path then returns. Open has to come before the first call of Path,
 * which otherwise settles on a temporary folder.
 */
#include "platform/storage/UserFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include "platform/core/Fault.h"
#include "platform/core/Files.h"
#include "platform/core/Global.h"

namespace korvane::UserFolder {
namespace {

namespace fs = std::filesystem;

struct ClaimedFolder {
    ~ClaimedFolder() {
        if (lock >= 0) close(lock);
    }

    fs::path path;
    int lock = -1;  // the system drops the lock with the process, however that ends
    std::optional<TemporaryFolder> temporary;
};

Global<ClaimedFolder> folder;

}  // namespace

fs::path SystemDefault() {
    // SDL allocates the string, so it goes back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "Korvane"), SDL_free);
    if (!path) throw Fault("There is no folder to keep the save in ({}). Name one with --data.", SDL_GetError());
    return path.get();
}

void Open(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw Fault("Cannot create the user folder {}: {}", path.string(), error.message());
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, and with it the
    // lock.
    folder->lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder->lock < 0) throw Fault("Cannot open the user folder {}: {}", path.string(), std::strerror(errno));
    // LOCK_NB reports a lock held elsewhere at once instead of waiting for it.
    if (flock(folder->lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw Fault("Korvane is already running on the user folder {}", path.string());
    }
    // An absolute path still holds after a change of working directory.
    folder->path = fs::absolute(path);
}

const fs::path& Path() {
    if (folder->path.empty()) folder->path = folder->temporary.emplace().Location();
    return folder->path;
}

}  // namespace korvane::UserFolder
