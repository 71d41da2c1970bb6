#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/storage/Bundle.h"

namespace korvane {

/// A mission's content can come as two downloaded bundles, a scene bundle and a resources bundle, kept in the
/// player's folder. These are their download, their load, and the pair that the current mission runs from.

/// The bundle file of that name in the player's folder; none when the name is no plain file name.
std::optional<Path> UserBundlePath(std::string_view fileName);
/// Writes beside the file and renames it into place, so a reader never sees it half written.
bool SaveBytesAsFile(const Path& path, std::string_view data);

/// One bundle fetched from the content server. It lives on an object of its own, and stops when that goes.
class AssetBundleDownloader : public Component {
public:
    using Event = Signal<AssetBundleDownloader&>;
    static inline Event downloadComplete, downloadFailed, downloadProgress;

    std::shared_ptr<const Bundle> assetBundle;
    std::string urlName, fileName;
    bool isScene = false;
    float progress = 0;
    /// The version the bundle must have; any when empty.
    std::string version;

    /// `fName` is the scene's name in lower case.
    void DownloadGame(std::string url, std::string fName, bool scene);

private:
    Routine Download();
};

/// One bundle opened from the player's folder, whose version must be `hash`.
class AssetBundleLoader : public Component {
public:
    using Event = Signal<AssetBundleLoader&>;
    static inline Event loadFromStorageComplete, loadFromStorageFailed;

    std::shared_ptr<const Bundle> assetBundle;
    std::string fileName;
    std::string hash;
    bool isScene = false;
    float progress = 0;
    /// Why the last load failed.
    std::string error;

    void loadFileFromLocalStorage(std::string fName, bool scene);

private:
    Routine Load();
};

/// The bundle pair of the current mission, mounted over the packaged assets once both have loaded. At most one
/// exists, and it outlives scene changes.
class LoadLocalGame : public Component {
public:
    static inline Signal<> loadLocalComplete, loadLocalFailed;
    static inline Ref<LoadLocalGame> CurrentLoadedGame;

    Ref<AssetBundleLoader> sceneLoadFile, resourceLoadFile;
    std::string sceneFileName, resourceFileName;
    bool sceneLoaded = false, resourcesLoaded = false;

    static void LoadGame();
    static void UnLoadCurrentGame();
    static std::shared_ptr<const Bundle> GetCurrentlyLoadedGameBundle();

    /// From the loaded resources bundle, by the last part of `path`, or else the packaged asset at `path`.
    template <class T>
    static Asset<T> getAssetAccordingToAvailableResource(const std::string& path) {
        const std::shared_ptr<const Bundle> bundle = GetCurrentlyLoadedGameBundle();
        if (!bundle) return Asset<T>(path);
        return bundle->Find<T>(std::string_view(path).substr(path.rfind('/') + 1));
    }
    static std::optional<std::string> getAssetAccordingToAvailableResource(const std::string& path);

    void OnLoadFromStorageComplete(AssetBundleLoader& loader);
    void OnLoadFromStorageFailed(AssetBundleLoader& loader);

private:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool Owns(const AssetBundleLoader& loader) const {
        return &loader == sceneLoadFile.Get() || &loader == resourceLoadFile.Get();
    }
    void Release();

    bool mounted = false;
};

}  // namespace korvane
