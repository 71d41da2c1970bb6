/*
 * Fetches mission bundles from a content server into the player's folder, opens them from there
 * again, and mounts the current mission's pair over the packaged assets. Downloads and loads run
 * as routines that report through static signals, which all instances share, so a listener has to
 * compare the sender with the object it started. LoadGame builds a holder with two loaders and the
 * pair, OnStart starts both loads, and the completion handler mounts the bundles once both are in.
 * UnLoadCurrentGame undoes this, and LoadGame calls it first.
 */
#include "frontend/download/Downloads.h"

#include "frontend/download/BundleNames.h"
#include "frontend/map/LevelManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/net/Http.h"
#include "platform/scene/Registration.h"
#include "platform/storage/Settings.h"
#include "platform/storage/UserFolder.h"
#include "state/GameState.h"

namespace korvane {
namespace {

/// The content server keeps a folder of bundles for each platform.
constexpr std::string_view kPlatformFolder = "Android/";

// Takes hex digits in either case and exactly 32 of them, so an empty hash fails and Load refuses
// the file before it opens it.
bool IsHash(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

/// Reads every entry, so that damage anywhere shows now rather than in the middle of a mission.
bool IsWhole(const Bundle& bundle) {
    for (const std::string& path : bundle.PathsBelow("")) {
        if (!bundle.Read(path)) return false;
    }
    return true;
}

std::string Extension() { return Settings::Text("content.bundleExtension"); }

}  // namespace

std::optional<Path> UserBundlePath(std::string_view fileName) {
    // Without these tests the joined path could leave the folder: "a.bundle" passes, while "../a",
    // "C:a" and ".." do not. A zero byte would cut the name short in a file call that takes a C
    // string.
    const bool plain = !fileName.empty() && fileName != "." && fileName != ".." &&
                       fileName.find_first_of("/\\:") == std::string_view::npos &&
                       fileName.find('\0') == std::string_view::npos;
    if (!plain) return std::nullopt;
    return UserFolder::Path() / fileName;
}

bool SaveBytesAsFile(const Path& path, std::string_view data) {
    Path part = path;
    // Appended to the whole name, so "x.bundle" is written as "x.bundle.part" in the same folder,
    // where the rename need not cross file systems.
    part += ".part";
    std::error_code ignored;
    try {
        WriteFile(part, data);
        std::filesystem::rename(part, path);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Could not store {}: {}", path.filename().string(), error.what());
        // The overload with an error code cannot throw, so a part file that is missing or stuck
        // still ends in a plain false.
        std::filesystem::remove(part, ignored);
        return false;
    }
}

// The download.

void AssetBundleDownloader::DownloadGame(std::string url, std::string fName, bool scene) {
    urlName = std::move(url);
    fileName = std::move(fName);
    isScene = scene;
    progress = 0;
    Start("Download", Download());
}

Routine AssetBundleDownloader::Download() {
    const std::string name = BundleFileName(fileName, isScene, Extension());
    Json body = {{"token", Settings::Text("content.token")}, {"fileName", std::string(kPlatformFolder) + name}};
    Log::Info("WWW is : {}", urlName);
    // The log gets a copy with the token replaced; the body that is sent keeps the real one.
    Json shown = body;
    shown["token"] = "(hidden)";
    Log::Info("JSON QUERY PARAMETERS = {}", shown.dump(-1, ' ', true));
    const WebRequest request =
        Http::Post(urlName, body.dump(-1, ' ', true), {{"Content-Type", "application/json"}}, Http::kLargestDownload);
    // Raises progress once a frame until the request ends, so listeners run on this object many
    // times before the final signal.
    while (!request.IsDone()) {
        progress = request.Progress();
        downloadProgress.Raise(*this);
        co_await NextFrame();
    }
    co_await request;
    if (request.Failed()) {
        Log::Info("WWW load has an error : {}", request.Error());
        downloadFailed.Raise(*this);
        if (const Ref<LevelManager> map = LevelManager::Instance()) map->ShowDownloadError(request.Error());
        co_return;
    }
    Bundle::Opened opened = Bundle::FromBytes(request.Body());
    const std::optional<Path> path = UserBundlePath(name);
    const bool fits = opened.bundle && (version.empty() || opened.bundle->Version() == version);
    // The tests run from left to right, so the file is written last: a damaged or unfitting
    // download leaves an earlier file of that name as it was.
    if (!fits || !path || !SaveBytesAsFile(*path, request.Body())) {
        Log::Info("{} is no bundle of this game: {}", name, opened.bundle ? "another version" : opened.error);
        downloadFailed.Raise(*this);
        co_return;
    }
    // Bundle and progress are set before the signal, because its listeners are handed this object
    // and may read both.
    assetBundle = std::move(opened.bundle);
    progress = 1;
    downloadComplete.Raise(*this);
    co_await NextFrame();
}

// The load from the player's folder.

void AssetBundleLoader::loadFileFromLocalStorage(std::string fName, bool scene) {
    fileName = std::move(fName);
    isScene = scene;
    Start("Load", Load());
}

Routine AssetBundleLoader::Load() {
    // The frame's wait means that no result arrives inside loadFileFromLocalStorage, so OnStart
    // can start both loaders before either reports.
    co_await NextFrame();
    const std::optional<Path> path = UserBundlePath(fileName);
    Bundle::Opened opened;
    if (!path) {
        opened.error = "the file name leads outside the player's folder";
    } else if (!IsHash(hash)) {
        opened.error = "the bundle has no version to check";
    } else {
        opened = Bundle::Open(*path, ToLower(hash));
        // Replacing the whole result drops the damaged bundle too, which sends this case through
        // the failure branch below.
        if (opened.bundle && !IsWhole(*opened.bundle)) opened = {.error = "the bundle is damaged"};
    }
    if (!opened.bundle) {
        error = opened.error;
        Log::Error("WWW load has an error : {}", error);
        loadFromStorageFailed.Raise(*this);
        co_return;
    }
    assetBundle = std::move(opened.bundle);
    loadFromStorageComplete.Raise(*this);
}

// The current mission's pair.

void LoadLocalGame::LoadGame() {
    UnLoadCurrentGame();
    const std::string scene = GameState::SceneName(GameState::GetInstance().currentMission);
    SceneObject& holder = SceneObject::Create("LocalLoader-" + scene);
    holder.KeepAcrossScenes();
    LoadLocalGame& pair = holder.Add<LoadLocalGame>([&](LoadLocalGame& made) {
        // Both loaders sit on the pair's own holder, so unloading has a single object to destroy.
        made.resourceLoadFile = &holder.Add<AssetBundleLoader>();
        made.sceneLoadFile = &holder.Add<AssetBundleLoader>();
        made.sceneFileName = BundleFileName(scene, true, Extension());
        made.resourceFileName = BundleFileName(scene, false, Extension());
    });
    AssetBundleLoader::loadFromStorageComplete.Connect(pair, &LoadLocalGame::OnLoadFromStorageComplete);
    AssetBundleLoader::loadFromStorageFailed.Connect(pair, &LoadLocalGame::OnLoadFromStorageFailed);
    // Set before anything has loaded. Until the resources loader succeeds,
    // GetCurrentlyLoadedGameBundle returns null although a current pair exists.
    CurrentLoadedGame = &pair;
}

void LoadLocalGame::OnStart() {
    const int mission = GameState::GetInstance().currentMission;
    // The hashes must be in place before the loads start, since Load checks them. They come from
    // currentMission as it is now, while the file names were made from it in LoadGame, so it must
    // not change in between.
    resourceLoadFile->hash = GameState::ResourcesHash(mission);
    sceneLoadFile->hash = GameState::SceneHash(mission);
    sceneLoadFile->loadFileFromLocalStorage(sceneFileName, true);
    resourceLoadFile->loadFileFromLocalStorage(resourceFileName, false);
}

void LoadLocalGame::OnLoadFromStorageComplete(AssetBundleLoader& loader) {
    Log::Info("Success:{}", loader.fileName);
    if (!Owns(loader)) return;
    (loader.isScene ? sceneLoaded : resourcesLoaded) = true;
    // Whichever bundle comes first just sets its flag and returns here; the second one goes on to
    // mount both.
    if (!sceneLoaded || !resourcesLoaded || mounted) return;
    Assets::Mount(resourceLoadFile->assetBundle);
    Assets::Mount(sceneLoadFile->assetBundle);
    // Set before the signal, so that a listener that unloads the pair finds it mounted and Release
    // unmounts it.
    mounted = true;
    loadLocalComplete.Raise();
}

void LoadLocalGame::OnLoadFromStorageFailed(AssetBundleLoader& loader) {
    Log::Info("Fail:{}", loader.fileName);
    if (!Owns(loader)) return;
    // The first failure ends the pair's listening, so two bad files still raise loadLocalFailed
    // once.
    AssetBundleLoader::loadFromStorageComplete.Disconnect(*this);
    AssetBundleLoader::loadFromStorageFailed.Disconnect(*this);
    loadLocalFailed.Raise();
}

void LoadLocalGame::OnDisable() {
    AssetBundleLoader::loadFromStorageComplete.Disconnect(*this);
    AssetBundleLoader::loadFromStorageFailed.Disconnect(*this);
}

void LoadLocalGame::OnDestroy() { Release(); }

// Runs from UnLoadCurrentGame and again from OnDestroy. The second run finds mounted false and the
// bundles already null. Unmounting has to precede the resets, because it dereferences the bundles.
void LoadLocalGame::Release() {
    if (mounted) {
        Assets::Unmount(*sceneLoadFile->assetBundle);
        Assets::Unmount(*resourceLoadFile->assetBundle);
        mounted = false;
    }
    for (const Ref<AssetBundleLoader>& loader : {sceneLoadFile, resourceLoadFile}) {
        if (loader) loader->assetBundle.reset();
    }
    Assets::ReleaseUnused();
}

void LoadLocalGame::UnLoadCurrentGame() {
    // The static is emptied first, so code that runs during the teardown sees no current mission.
    const Ref<LoadLocalGame> current = std::exchange(CurrentLoadedGame, nullptr);
    if (!current) return;
    current->Release();
    current->Object().Destroy();
}

std::shared_ptr<const Bundle> LoadLocalGame::GetCurrentlyLoadedGameBundle() {
    if (!CurrentLoadedGame || !CurrentLoadedGame->resourceLoadFile) return nullptr;
    return CurrentLoadedGame->resourceLoadFile->assetBundle;
}

std::optional<std::string> LoadLocalGame::getAssetAccordingToAvailableResource(const std::string& path) {
    const std::shared_ptr<const Bundle> bundle = GetCurrentlyLoadedGameBundle();
    if (!bundle) return Assets::TryRead(path);
    // Just the last part counts: "Maps/a/info.txt" finds "info.txt" or the first entry ending in
    // "/info.txt", but not "myinfo.txt". Without a slash, rfind gives npos, and adding 1 wraps to
    // 0, which keeps the whole path.
    const std::string name = path.substr(path.rfind('/') + 1);
    for (const std::string& each : bundle->PathsBelow("")) {
        if (each == name || each.ends_with("/" + name)) return bundle->Read(each);
    }
    // A loaded bundle that lacks the name gives nothing; the packaged assets are tried just when
    // no bundle is loaded.
    return std::nullopt;
}

KORVANE_COMPONENT(AssetBundleDownloader, FIELDS(urlName, fileName, isScene, progress));
KORVANE_COMPONENT(AssetBundleLoader, FIELDS(fileName, hash, isScene, progress));
KORVANE_COMPONENT(LoadLocalGame, FIELDS(sceneFileName, resourceFileName, sceneLoaded, resourcesLoaded));

}  // namespace korvane
