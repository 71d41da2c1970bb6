/*
 * Turns asset paths into bytes and into shared decoded objects. `LoadOnce` gets its bytes through
 * `Read` and `TryRead`, which ask the mounted sources before the folder on disk. The folder, the
 * mounts and the loaded objects sit in one `Global`, so an engine reset drops them together.
 */
#include "platform/core/Assets.h"

#include "platform/core/Fault.h"
#include "platform/core/Global.h"
#include "platform/core/Strings.h"

namespace korvane::Assets {
namespace {

struct Store {
    Path folder = DefaultFolder();
    std::vector<std::shared_ptr<const AssetSource>> mounted;
    // Keyed by path alone: a loaded object is still handed out after a mount or folder change,
    // until `ReleaseUnused` drops it.
    StringMap<std::shared_ptr<const void>> loaded;
};

Global<Store> store;

const AssetSource* MountedSourceOf(const std::string& path) {
    for (const auto& source : store->mounted) {
        if (source->Has(path)) return source.get();
    }
    return nullptr;
}

}  // namespace

Path DefaultFolder() {
    // Beside bin/ in a build, one further up for the sanitized build, and under share/ once installed.
    const Path prefix = ProgramFolder().parent_path();
    // For /opt/app/bin/game the prefix is /opt/app, and the candidates are /opt/app/assets,
    // /opt/app/share/korvane and /opt/assets, in that order.
    for (const Path& folder : {prefix / "assets", prefix / "share/korvane", prefix.parent_path() / "assets"}) {
        if (std::error_code ignored; std::filesystem::is_directory(folder, ignored)) return folder;
    }
    return prefix / "assets";
}

void SetFolder(Path folder) { store->folder = std::move(folder); }

const Path& Folder() { return store->folder; }

void Mount(std::shared_ptr<const AssetSource> source) {
    store->mounted.insert(store->mounted.begin(), std::move(source));
}

void Unmount(const AssetSource& source) {
    std::erase_if(store->mounted, [&](const auto& mounted) { return mounted.get() == &source; });
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return MountedSourceOf(path) || (StaysInside(path) && std::filesystem::is_regular_file(Folder() / path, ignored));
}

std::optional<std::string> TryRead(const std::string& path) {
    // The first source that has the path settles the matter: if its read yields none, the folder
    // is not tried.
    if (const AssetSource* source = MountedSourceOf(path)) return source->Read(path);
    return StaysInside(path) ? ReadFile(Folder() / path) : std::nullopt;
}

std::string Read(const std::string& path) {
    std::optional<std::string> bytes = TryRead(path);
    if (!bytes) throw Fault("there is no asset {}", path);
    return std::move(*bytes);
}

// A count of 1 means that only this map holds the asset. If A holds B and B is visited first, B
// survives that pass, and the next one takes it.
void ReleaseUnused() {
    // One asset may hold the last handle to another.
    while (std::erase_if(store->loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) continue;
}

std::shared_ptr<const void> LoadOnce(const std::string& path, Loader load) {
    if (const auto found = store->loaded.find(path); found != store->loaded.end()) return found->second;
    const std::string bytes = Read(path);
    // Only the loader's errors are reworded as damage; a missing asset has already thrown above. A
    // failed load stores nothing, so the next call tries again.
    try {
        return store->loaded.emplace(path, load(bytes)).first->second;
    } catch (const std::exception& error) {
        throw Fault("the asset {} is damaged: {}", path, error.what());
    }
}

}  // namespace korvane::Assets
