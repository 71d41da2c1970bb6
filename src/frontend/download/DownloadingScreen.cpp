/*
 * Fetches a mission's two bundles one after the other, the scene first and then its resources.
 * DownloadScene starts the first, and the success handler starts the second or, after that, tells
 * the map to refresh and close its panel. The downloader signals are shared by all downloaders, so
 * the handlers compare the sender with the two held here. A failure ends the sequence and clears
 * the current mission.
 */
#include "frontend/download/DownloadingScreen.h"

#include "frontend/map/LevelManager.h"
#include "platform/core/Strings.h"
#include "platform/net/Url.h"
#include "platform/scene/Registration.h"
#include "platform/storage/Settings.h"
#include "state/GameState.h"

namespace korvane {
namespace {

void DestroyObjectOf(const Ref<AssetBundleDownloader>& downloader) {
    // The holders outlive scene changes, so they must be destroyed by hand. One already on its way
    // out is left alone.
    if (downloader && !downloader->Object().IsBeingDestroyed()) downloader->Object().Destroy();
}

/// The version the bundle must have for the mission being fetched.
std::string ExpectedVersion(bool isScene) {
    const int mission = GameState::GetInstance().currentMission;
    // With no mission chosen there is no hash to look up.
    if (mission == k_None) return "";
    return isScene ? GameState::SceneHash(mission) : GameState::ResourcesHash(mission);
}

}  // namespace

void JOQ_DownloadingScreen::OnCreate() {
    baseUrl = WebService{Settings::Text("content.host"), "https"}.Url("/LeaderBoard/downloadFile");
}

void JOQ_DownloadingScreen::DownloadScene(const std::string& file) {
    // An operation may call this before OnCreate has run, so the address is made here if it is
    // still empty.
    if (baseUrl.empty()) OnCreate();
    // Drops the connections of an earlier download, so that a second call does not have each event
    // handled twice.
    Unsubscribe();
    AssetBundleDownloader::downloadComplete.Connect(*this, &JOQ_DownloadingScreen::DownloadSuccessful);
    // The lambda picks the overload that takes a downloader; the bare name would be ambiguous.
    AssetBundleDownloader::downloadFailed.Connect(
        *this, [this](AssetBundleDownloader& downloader) { DownloadFailed(downloader); });
    AssetBundleDownloader::downloadProgress.Connect(*this, &JOQ_DownloadingScreen::Progress);
    fileName = ToLower(file);
    downloadBarScaleX = 0;
    sceneDownloader = StartDownload("scene", true);
}

Ref<AssetBundleDownloader> JOQ_DownloadingScreen::StartDownload(const char* name, bool isScene) {
    SceneObject& holder = SceneObject::Create(name);
    holder.KeepAcrossScenes();
    AssetBundleDownloader& downloader = holder.Add<AssetBundleDownloader>();
    // Set before the download starts, as DownloadGame is given only the address, the file and the
    // kind.
    downloader.version = ExpectedVersion(isScene);
    downloader.DownloadGame(baseUrl, fileName, isScene);
    return &downloader;
}

void JOQ_DownloadingScreen::DownloadSuccessful(AssetBundleDownloader& downloader) {
    if (&downloader == sceneDownloader.Get()) {
        DestroyObjectOf(sceneDownloader);
        resourceDownloader = StartDownload("resource", false);
    } else if (&downloader == resourceDownloader.Get()) {
        Unsubscribe();
        DestroyObjectOf(resourceDownloader);
        if (const Ref<LevelManager> map = LevelManager::Instance()) {
            map->CheckMissionLocksCompletedRewards();
            map->CloseDownloadPanel();
        }
    }
}

void JOQ_DownloadingScreen::Progress(AssetBundleDownloader& downloader) {
    // The bar follows the scene bundle alone. Progress on the resources sends the map the last
    // scene value again.
    if (&downloader == sceneDownloader.Get()) downloadBarScaleX = downloader.progress;
    if (const Ref<LevelManager> map = LevelManager::Instance()) map->UpdateDownloadPanel(downloadBarScaleX);
}

void JOQ_DownloadingScreen::DownloadFailed(AssetBundleDownloader& downloader) {
    if (&downloader != sceneDownloader.Get() && &downloader != resourceDownloader.Get()) return;
    Unsubscribe();
    // Cleared so that the mission whose bundle did not arrive is no longer the current one.
    GameState::GetInstance().currentMission = k_None;
    DestroyObjectOf(&downloader == sceneDownloader.Get() ? sceneDownloader : resourceDownloader);
}

// Gives up whichever stage is running. Either reference may be null, which DestroyObjectOf
// accepts.
void JOQ_DownloadingScreen::DownloadFailed() {
    Unsubscribe();
    GameState::GetInstance().currentMission = k_None;
    DestroyObjectOf(sceneDownloader);
    DestroyObjectOf(resourceDownloader);
}

void JOQ_DownloadingScreen::Unsubscribe() {
    AssetBundleDownloader::downloadComplete.Disconnect(*this);
    AssetBundleDownloader::downloadFailed.Disconnect(*this);
    AssetBundleDownloader::downloadProgress.Disconnect(*this);
}

KORVANE_COMPONENT(JOQ_DownloadingScreen, FIELDS(fileName, downloadBarScaleX, baseUrl), OPERATIONS(DownloadScene));

}  // namespace korvane
