#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace korvane {

class ChapterButton;
class Image;
class JOQ_DownloadingScreen;
class Label;
class MissionScrollerMultiple;

/// The mission map: its chapter list, each chapter's missions, and the start of a mission.
class LevelManager : public Component {
public:
    /// Null outside the menu scene.
    static Ref<LevelManager> Instance() { return instance; }

    Ref<SceneObject> missionsCanvas, chaptersCanvas;
    Ref<Label> titleText;
    List<Ref<ChapterButton>> chapterButtons;
    List<Ref<SceneObject>> endlessNormalImages, endlessTournamentImages;

    // The notice over a chapter that lacks stars, and the window behind each of its cards.
    Ref<SceneObject> chapterLockDialogue, chapterLockedWindow;
    Ref<Label> chapterLockText, percentageText, fractionText;
    Ref<Image> chapterLockProgress, progressIMage;

    // A sniper's mission refuses to start without a sniper rifle. No mission asks for it yet.
    Ref<Label> missionErrorNotification;
    List<Ref<SceneObject>> playButtons, selectionFrames;

    // The panel over the map while a mission's content downloads.
    Ref<SceneObject> downloadPanel;
    Ref<Image> downloadBar;
    Ref<Label> downloadText, downloadTextHeading, errorText;
    Ref<JOQ_DownloadingScreen> sceneAssetDownloader;

    int selectedChapter = 0;
    bool chapterSelected = false;  ///< its missions are shown, rather than the chapters
    bool startingLevel = false;
    int lastSelectedMission = -1;

    void SelectChapter(int ch);
    void OpenMissionSelection();
    void OpenChapterSelection();
    void CheckMissionLocksCompletedRewards();
    bool ChapterCheckLockedWarning(int ch) const;
    void CalculateAndShowStars();
    void ShowWarningChapterWarning();
    void HideChapterLockWindow() { chapterLockedWindow->SetActive(false); }
    void EnableEndlessTornamentImages() { ShowTournamentArtwork(true); }
    void TakeToShop();
    /// Whether the equipped primary gun suits the mission; if not, says so and takes away the ways to start it.
    bool CheckMissionValidity(int missionNumber);

    /// Only the first call in a scene starts its mission.
    void OpenMissionStatement(int num);
    void PlayLevel(int missionNum);

    /// Shows the download panel and fetches the content of that mission's scene.
    void DownloadScene(int index);
    void UpdateDownloadPanel(float progress);
    /// Shows the bar full, and a second later plays the downloaded mission.
    void CloseDownloadPanel();
    void ShowDownloadError(const std::string& err);
    void CloseDownloadPanelButton();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    void ShowView(bool missions);
    void ShowTournamentArtwork(bool shown);
    void CheckAndUpdateChapterLockState();
    Routine LoadRoutine(int position);

    static inline Ref<LevelManager> instance;
    Ref<MissionScrollerMultiple> missionScrollerMultiple;
};

/// Shows how many the player has of the stars that open a chapter.
void ShowStarProgress(int chapter, Label& fraction, std::string_view slash, Image& bar);

}  // namespace korvane
