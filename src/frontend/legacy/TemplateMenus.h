#pragma once

#include <string>

#include "frontend/legacy/TemplateMembers.h"
#include "platform/core/Global.h"
#include "platform/core/List.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace korvane {

/// The older template menu: a carousel of eight maps, each leading to its campaign's level panel, and a carousel of
/// guns. It unlocks every map and gun whenever it starts.
class MenuController1 : public Component {
public:
    static constexpr int kMaps = 8;

    List<Picture> Maps;        ///< one picture a map
    List<Picture> waponsList;  ///< one picture a gun
    List<std::string> mapNames;
    Picture background;
    int mapIndex = 0;
    int gunIndex = 0;

    // Which of the views is shown, for the driver.
    bool mainGui = true;
    bool mapGui = false;
    bool levelGui = false;
    bool gunpannelGui = false;
    int levelPanel = -1;  ///< the map whose levels are shown
    // The carousels' controls, as `UnlockMaps` and `ReleaseGuns` leave them.
    bool selectButton = true, lockButton = false, watchButton = false;
    bool selectGun = true, lockGUn = false, watchVidGun = false;
    /// The settings panel, sent away when the map view opens or closes.
    Ref<SceneObject> Settingobject;
    /// The object that shows the advertisements which unlock a map or a gun.
    std::string adObject = "AdManager";

    void SelectedMap();
    void nextMap();
    void BackMap();
    void NextFunction();
    void BackFunction();
    void SelectedGun();
    void showWeapons();
    void hideWeapons();
    void ShowMapGui();
    void HideMapGui();
    void UnlokMapReward();
    void ReleaseGunonADD();
    void UnlockAllMaps();
    void UnlockAllGuns();
    void UnlockMaps();
    void ReleaseGuns();
    void StopSetting();
    void UnlockByWatchVid();
    void unlockGunshere();
    void Rate();
    void More();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnImmediateDraw() override;

    void HideLevel();
    void ShowGamePlay();
    void DrawMain();
    void DrawMaps();
    void DrawGuns();
    void DrawLevels();
};

/// The older level select: the campaign tabs with their level grids, the switch between them and the settings with
/// the music and sound toggles.
class CampaignMenu : public Component {
public:
    static constexpr int kLevels = 16;

    Picture background;
    Ref<SceneObject> bgmusic;

    void PlayButton();
    void SettingsButton();
    /// 1 to 4; a locked tab does not answer.
    void SelectCampaign(int tab);
    void ToggleMusic();
    void ToggleSoundFx();
    void DeveloperPage();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnImmediateDraw() override;

    void DrawTabs();
    void DrawSettings();
};

/// The older test buttons, each starting a mission scene.
class LoadMissions : public Component {
public:
    void LoadMission1();
    void LoadMission2();
    void LoadMission3();
    void LoadPrison1();
    void LoadPrison2();
    void LoadPrison3();
    void SelectMission();

private:
    void OnImmediateDraw() override;
};

/// Whether a campaign's tab opens: 1 and 2 always, the others once the second holds more than twenty levels.
bool CampaignTabOpen(int tab);
/// The levels of a campaign that may be played, 1 when the campaign was never played.
int UnlockedLevels(int campaign);
/// Plays level `level` of campaign `campaign` in the campaign's own scene; false when the game has no such scene.
bool PlayOlderLevel(int campaign, int level);
/// Plays level `level` in the campaign scene `scene`; false when the game has no such scene.
bool PlayOlderScene(std::string_view scene, int level);

}  // namespace korvane
