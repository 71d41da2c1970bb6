/*
 * Runs the panel that covers the map while a mission's content is fetched. Starting a download
 * records its mission in GameState, progress moves the bar and the percentage, and the end either
 * plays the recorded mission after a short pause or swaps the progress texts for an error.
 */
#include "frontend/Showing.h"
#include "frontend/download/DownloadingScreen.h"
#include "frontend/map/LevelManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameState.h"
#include "state/Translate.h"

namespace korvane {
namespace {

constexpr float kFullBarSeconds = 1;

void SetShown(const Ref<Label>& label, bool shown) {
    if (label) label->Object().SetActive(shown);
}

}  // namespace

void LevelManager::DownloadScene(int index) {
    SetShown(errorText, false);
    SetShown(downloadText, true);
    SetShown(downloadTextHeading, true);
    UpdateDownloadPanel(0);
    // The qualified name picks the helper for scene objects over the label one above.
    korvane::SetShown(downloadPanel, true);
    GameState::GetInstance().currentMission = static_cast<AllMissions>(index);
    sceneAssetDownloader->DownloadScene(GameState::SceneName(index));
}

void LevelManager::UpdateDownloadPanel(float progress) {
    if (downloadBar) downloadBar->fillAmount = progress;
    // The cast drops the fraction, so 0.756 reads as 75.
    if (downloadText) downloadText->text = fmt::format("{}{}", static_cast<int>(progress * 100), Translate("% Done"));
}

void LevelManager::CloseDownloadPanel() {
    UpdateDownloadPanel(1);
    // Copied now, so a change of the current mission during the pause does not alter what is
    // played.
    const int mission = GameState::GetInstance().currentMission;
    CallAfter(kFullBarSeconds, "CloseDownloadPanelAfterAWhile", [this, mission] {
        korvane::SetShown(downloadPanel, false);
        PlayLevel(mission);
    });
}

void LevelManager::ShowDownloadError(const std::string& err) {
    // The error itself is the network's own words, as they are logged.
    if (errorText) errorText->text = Translate("Download Error") + ": " + err;
    SetShown(errorText, true);
    SetShown(downloadText, false);
    SetShown(downloadTextHeading, false);
}

void LevelManager::CloseDownloadPanelButton() {
    korvane::SetShown(downloadPanel, false);
    sceneAssetDownloader->DownloadFailed();
}

}  // namespace korvane
