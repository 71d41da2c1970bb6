/*
 * Draws two older menus and a row of test mission buttons in immediate mode, and holds the unlock
 * and level loading rules that the template members share. MenuController1 switches between main,
 * map, weapon and level views with flags, while CampaignMenu reads the same shared view and tab
 * values as the tab objects. Each draw pass both paints the buttons and runs the action of the one
 * pressed. Starting a level goes through PlayOlderScene, which stores the level, settles the
 * current mission and only then loads the scene. Progress, unlocks and choices are kept in
 * preferences.
 */
#include "frontend/legacy/TemplateMenus.h"

#include <fmt/format.h>

#include "frontend/Links.h"
#include "frontend/legacy/OlderTheme.h"
#include "frontend/menu/GUIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Gui.h"
#include "state/GameState.h"
#include "state/MissionFacts.h"
#include "state/Prefs.h"
#include "state/Translate.h"

namespace korvane {

KORVANE_COMPONENT(MenuController1,
                  FIELDS(Maps, waponsList, mapNames, background, mapIndex, gunIndex, mainGui, mapGui, levelGui,
                         gunpannelGui, levelPanel, selectButton, lockButton, watchButton, selectGun, lockGUn,
                         watchVidGun, Settingobject, adObject),
                  OPERATIONS(SelectedMap, nextMap, BackMap, NextFunction, BackFunction, SelectedGun, showWeapons,
                             hideWeapons, ShowMapGui, HideMapGui, UnlokMapReward, ReleaseGunonADD, UnlockAllMaps,
                             UnlockAllGuns, UnlockMaps, ReleaseGuns, StopSetting, UnlockByWatchVid, unlockGunshere,
                             Rate, More));
KORVANE_COMPONENT(CampaignMenu, FIELDS(background, bgmusic),
                  OPERATIONS(PlayButton, SettingsButton, SelectCampaign, ToggleMusic, ToggleSoundFx, DeveloperPage));
KORVANE_COMPONENT(LoadMissions, OPERATIONS(LoadMission1, LoadMission2, LoadMission3, LoadPrison1, LoadPrison2,
                                           LoadPrison3, SelectMission));

namespace {

using namespace older;

constexpr Vec2 kScreen{1280, 720};
// Three ranges of gun keys, all counted from 1: keys 1 to 18 are created if absent, UnlockAllGuns
// writes 1 to 20, and the weapon view consults 1 to 19.
constexpr int kFirstGuns = 18;  ///< whose keys are made when the menu first starts
constexpr int kAllGuns = 20;
constexpr int kLockableGuns = 19;
constexpr int kFullCampaign = 16;
constexpr int kOpenTabs = 2;
constexpr int kTabs = 4;
constexpr int kSecondCampaignForMore = 20;
constexpr float kLevelPanelDelay = 1;

const Pref<int> kCurrentMap{"currentMap"};
const Pref<int> kSelectedGun{"selectedGun"};

/// The unlock key of map 1 to 7; map 0 is always open.
Pref<int> MapUnlock(int map) { return Pref<int>(fmt::format("level{}Unlock", map + 1)); }
// Map indices start at 0 but the keys are numbered from 1, so map 1 reads level2Unlock. Map 0 is
// open without any key being read.
bool MapOpen(int map) { return map == 0 || MapUnlock(map).Get() == 1; }
/// Guns 0 to 18 can be locked; the others never are.
bool GunOpen(int gun) { return gun < 0 || gun >= kLockableGuns || GunUnlockPref(gun + 1).Get() == 1; }
// Despite the key's name, the number stored is how many levels are unlocked, as UnlockedLevels
// uses it.
Pref<int> CampaignCompleted(int campaign) { return Pref<int>(fmt::format("campaign{}Completed", campaign)); }
std::string CampaignScene(int campaign) { return fmt::format("GamePlay{}", campaign); }

void Click() {
    if (const Ref<GUIManager> menu = GUIManager::Instance()) menu->ButtonClick();
}

void Panel(const Rect& rect, float shade = 1) { Gui::Box(rect, kPanel, {shade, shade, shade, 0.94f}); }

void Header(std::string_view title) { Gui::Text({40, 24, 700, 56}, title, {.size = 44, .align = TextAlign::Left}); }

/// The sixteen level buttons of a campaign, locked past its unlocked count.
void DrawLevelGrid(int campaign, const Rect& area, int columns) {
    const int unlocked = UnlockedLevels(campaign);
    const bool playable = Scenes::Exists(CampaignScene(campaign));
    const float cell = area.width / static_cast<float>(columns);
    // The division rounds up so that a partly filled last row still gets its height: 16 levels
    // make 4 rows in 4 columns, 2 rows in 8 columns and 4 rows in 5 columns.
    const float rowHeight = area.height / static_cast<float>((CampaignMenu::kLevels + columns - 1) / columns);
    for (int level = 1; level <= CampaignMenu::kLevels; ++level) {
        // Levels count from 1 and cells from 0, so in 4 columns level 6 lands in column 1 of row
        // 1.
        const int column = (level - 1) % columns;
        const int row = (level - 1) / columns;
        const Rect button{area.x + static_cast<float>(column) * cell + 8,
                          area.y + static_cast<float>(row) * rowHeight + 6, cell - 16, rowHeight - 12};
        // Without the campaign's scene the whole grid is drawn as locked, whatever the unlocked
        // count says, and the note below explains why.
        if (level > unlocked || !playable) {
            Gui::Box(button, kDarkButton, {0.5f, 0.5f, 0.5f, 1});
            Gui::Text(button, fmt::format("{}", level), {.size = 30, .color = kMuted});
            continue;
        }
        if (Gui::Button(button, fmt::format("{}", level), kGoldButton, {.size = 34})) PlayOlderLevel(campaign, level);
    }
    if (!playable) {
        Gui::Text({area.x, area.y + area.height - 4, area.width, 40}, Translate("Coming soon"),
                  {.size = 26, .color = kMuted});
    }
}

void LoadTestMission(AllMissions mission, std::string_view scene) {
    // The mission has to be in the shared state before the load: the three prison missions open
    // the same scene and differ only in this value.
    GameState::GetInstance().currentMission = mission;
    if (!Scenes::Exists(scene)) return Log::Warning("The test mission's scene {} is not in this build", scene);
    Scenes::Load(scene);
}

}  // namespace

// Tabs 1 and 2 are open from the start. The others need more than 20 in the second campaign's
// count: 20 keeps them locked, 21 opens them.
bool CampaignTabOpen(int tab) { return tab <= kOpenTabs || CampaignCompleted(2).Get() > kSecondCampaignForMore; }

int UnlockedLevels(int campaign) {
    const Pref<int> completed = CampaignCompleted(campaign);
    // Reading the count can also write it: a stored 0 becomes 1, so that the first level can be
    // played. The write is not saved to storage here; that is left to the caller.
    if (completed.Get() == 0) completed.Set(1);
    return completed.Get();
}

bool PlayOlderLevel(int campaign, int level) {
    // Checked before the click, so a missing scene makes no sound. PlayOlderScene checks again
    // because the level buttons call it directly.
    if (!Scenes::Exists(CampaignScene(campaign))) return false;
    Click();
    return PlayOlderScene(CampaignScene(campaign), level);
}

bool PlayOlderScene(std::string_view scene, int level) {
    if (!Scenes::Exists(scene)) return false;
    kCurrentLevel.Set(level);
    // The campaign's scene is shared with missions of the story; it needs one of them to know what to play.
    GameState& state = GameState::GetInstance();
    // A current mission that already uses this scene is kept. Otherwise the first story mission in
    // numeric order with this scene is taken, and if none has it the mission stays as it was.
    if (FactsOfMission(state.currentMission).scene != scene) {
        for (int mission = k_Prison1; mission <= kLastStoryMission; ++mission) {
            if (FactsOfMission(mission).scene != scene) continue;
            state.currentMission = static_cast<AllMissions>(mission);
            break;
        }
    }
    Scenes::Load(scene);
    return true;
}

void MenuController1::OnCreate() {
    // Each creation of this menu writes 16 over the stored counts of campaigns 1 to 3, so their
    // grids appear fully unlocked; campaign 4 is not touched.
    for (int campaign = 1; campaign <= 3; ++campaign) CampaignCompleted(campaign).Set(kFullCampaign);
    SavePreferences();
}

void MenuController1::OnStart() {
    for (int map = 1; map < kMaps; ++map) {
        if (!MapUnlock(map).Exists()) MapUnlock(map).Set(0);
    }
    for (int gun = 1; gun <= kFirstGuns; ++gun) {
        if (!GunUnlockPref(gun).Exists()) GunUnlockPref(gun).Set(0);
    }
    // Both calls have to come before UnlockMaps and ReleaseGuns below, which read the keys to
    // decide between the select and lock controls.
    UnlockAllMaps();
    UnlockAllGuns();
    if (!kCurrentMap.Exists()) kCurrentMap.Set(0);
    // The stored index may lie outside the present range of maps; it is clamped before it is used
    // and written back by SelectedMap.
    mapIndex = std::clamp(kCurrentMap.Get(), 0, kMaps - 1);
    HideLevel();
    // Reused on start to restore the saved map: it shows the main view and has the level panel
    // follow a second later.
    SelectedMap();
    UnlockMaps();
    ReleaseGuns();
    // The time scale outlasts a scene, so the menu sets normal speed whatever the last one left
    // behind.
    Time::SetScale(1);
}

void MenuController1::UnlockAllMaps() {
    for (int map = 1; map < kMaps; ++map) MapUnlock(map).Set(1);
    SavePreferences();
}

void MenuController1::UnlockAllGuns() {
    for (int gun = 1; gun <= kAllGuns; ++gun) GunUnlockPref(gun).Set(1);
    SavePreferences();
}

void MenuController1::HideLevel() {
    levelGui = false;
    // The value -1 means that no map's levels are chosen.
    levelPanel = -1;
}

void MenuController1::SelectedMap() {
    kCurrentMap.Set(mapIndex);
    mapGui = false;
    mainGui = true;
    HideLevel();
    // ShowMapGui cancels this call by its name, so the string has to be the same in both places.
    CallAfter(kLevelPanelDelay, "ShowGamePlay", &MenuController1::ShowGamePlay);
}

void MenuController1::ShowGamePlay() {
    levelGui = true;
    // If the chosen map is locked, the levels of map 0 appear instead.
    levelPanel = MapOpen(mapIndex) ? mapIndex : 0;
}

void MenuController1::nextMap() {
    if (mapIndex < kMaps - 1) ++mapIndex;
    UnlockMaps();
}

void MenuController1::BackMap() {
    if (mapIndex > 0) --mapIndex;
    UnlockMaps();
}

void MenuController1::NextFunction() {
    // The index stops at 18, the last gun that has a lock, or sooner with fewer pictures: with 5
    // of them it stops at 4.
    if (gunIndex <= 17 && gunIndex < waponsList.Count() - 1) ++gunIndex;
    ReleaseGuns();
}

void MenuController1::BackFunction() {
    if (gunIndex > 0) --gunIndex;
    ReleaseGuns();
}

void MenuController1::UnlockMaps() {
    const bool open = MapOpen(mapIndex);
    // The three flags are set together, so the view offers either selection, or the lock with the
    // video button. They have to be refreshed after each change of map or unlock key.
    selectButton = open;
    lockButton = !open;
    watchButton = !open;
}

void MenuController1::ReleaseGuns() {
    // Outside the lockable range the three flags keep their previous values.
    if (gunIndex < 0 || gunIndex >= kLockableGuns) return;
    const bool open = GunOpen(gunIndex);
    selectGun = open;
    lockGUn = !open;
    watchVidGun = !open;
}

void MenuController1::StopSetting() {
    // In the campaigns view the settings panel is already away, so its leaving animation is not
    // played.
    if (*TextureController::texturestate == 1 || !Settingobject) return;
    if (const Ref<SettingAnimationLoader> settings = Settingobject->Get<SettingAnimationLoader>()) {
        settings->stopSettinganimation();
    }
}

void MenuController1::UnlockByWatchVid() { SendMessage(adObject, "showAdMobIntertitialMap"); }
void MenuController1::unlockGunshere() { SendMessage(adObject, "showAdMobIntertitialGun"); }

// The stored gun number counts from 1 while gunIndex counts from 0: the first gun is saved as 1.
// DrawGuns adds the same 1 when it compares.
void MenuController1::SelectedGun() { kSelectedGun.Set(gunIndex + 1); }

void MenuController1::showWeapons() {
    gunpannelGui = true;
    mainGui = false;
}

void MenuController1::hideWeapons() {
    gunpannelGui = false;
    mainGui = true;
}

void MenuController1::ShowMapGui() {
    mapGui = true;
    mainGui = false;
    // A map chosen less than a second ago still has its level panel pending. Without the cancel,
    // levelGui would turn on behind the map view and the panel would appear after going back.
    CancelCalls("ShowGamePlay");
    HideLevel();
    StopSetting();
}

void MenuController1::HideMapGui() {
    // Going back does not bring the level panel with it; ShowMapGui hid it, and choosing a map
    // schedules it again. The map browsed to stays in mapIndex but is not stored.
    mapGui = false;
    mainGui = true;
    StopSetting();
}

void MenuController1::UnlokMapReward() {
    // Map 0 has no key to write, as it is open anyway.
    if (mapIndex >= 1 && mapIndex < kMaps) MapUnlock(mapIndex).Set(1);
    SavePreferences();
    UnlockMaps();
}

void MenuController1::ReleaseGunonADD() {
    if (gunIndex >= 0 && gunIndex < kLockableGuns) GunUnlockPref(gunIndex + 1).Set(1);
    SavePreferences();
    // Refreshes the flags from the key just written, so the select button replaces the lock at the
    // next draw.
    ReleaseGuns();
}

void MenuController1::Rate() { OpenLink(Link::Store); }
void MenuController1::More() { OpenLink(Link::Developer); }

void MenuController1::OnImmediateDraw() {
    // The rectangles below are given in units of a 1280 by 720 screen.
    Gui::UseReference(kScreen);
    if (background) Gui::Box({0, 0, kScreen.x, kScreen.y}, background);
    // The weapon view hides all the others and the map view hides main and levels; main and levels
    // can be shown side by side.
    if (gunpannelGui) return DrawGuns();
    if (mapGui) return DrawMaps();
    if (mainGui) DrawMain();
    if (levelGui) DrawLevels();
}

void MenuController1::DrawMain() {
    Header("Korvane");
    const Rect column{40, 120, 360, 440};
    Panel(column);
    if (Gui::Button({column.x + 40, column.y + 40, 280, 72}, Translate("Play"), kGoldButton)) ShowMapGui();
    if (Gui::Button({column.x + 40, column.y + 135, 280, 72}, Translate("Weapons"))) showWeapons();
    if (Gui::Button({column.x + 40, column.y + 230, 280, 72}, Translate("Rate"))) Rate();
    if (Gui::Button({column.x + 40, column.y + 325, 280, 72}, Translate("More Games"))) More();
}

void MenuController1::DrawMaps() {
    Header(Translate("Choose a map"));
    const Rect card{290, 120, 700, 470};
    Panel(card);
    if (Maps.HasIndex(mapIndex) && Maps[mapIndex]) Gui::Box({card.x + 50, card.y + 60, 600, 300}, Maps[mapIndex]);
    const std::string name =
        mapNames.HasIndex(mapIndex) ? Translate(mapNames[mapIndex]) : fmt::format("Map {}", mapIndex + 1);
    Gui::Text({card.x, card.y + 10, card.width, 44}, name, {.size = 32});
    // The video and select buttons share this rectangle, which works because UnlockMaps never
    // turns both on.
    const Rect control{card.x + 230, card.y + 380, 240, 70};
    if (lockButton) Gui::Text({card.x + 40, card.y + 380, 180, 70}, Translate("Locked"), {.size = 30, .color = kMuted});
    if (watchButton && Gui::Button(control, Translate("Watch video"), kGoldButton)) UnlockByWatchVid();
    if (selectButton && Gui::Button(control, Translate("Select"), kGoldButton)) SelectedMap();
    if (mapIndex > 0 && Gui::Button({180, 310, 80, 100}, "<")) BackMap();
    if (mapIndex < kMaps - 1 && Gui::Button({1020, 310, 80, 100}, ">")) nextMap();
    if (Gui::Button({40, 620, 200, 64}, Translate("Back"))) HideMapGui();
}

void MenuController1::DrawGuns() {
    Header(Translate("Weapons"));
    const Rect card{290, 120, 700, 470};
    Panel(card);
    if (waponsList.HasIndex(gunIndex) && waponsList[gunIndex]) {
        Gui::Box({card.x + 50, card.y + 60, 600, 300}, waponsList[gunIndex]);
    }
    const Rect control{card.x + 230, card.y + 380, 240, 70};
    if (lockGUn) Gui::Text({card.x + 40, card.y + 380, 180, 70}, Translate("Locked"), {.size = 30, .color = kMuted});
    if (watchVidGun && Gui::Button(control, Translate("Watch video"), kGoldButton)) unlockGunshere();
    // The gun in use shows a label where the button would be, so it cannot be selected again.
    if (selectGun && gunIndex + 1 == kSelectedGun.Get()) {
        Gui::Text(control, Translate("Selected"), {.size = 30, .color = kGreen});
    } else if (selectGun && Gui::Button(control, Translate("Select"), kGoldButton)) {
        SelectedGun();
    }
    if (gunIndex > 0 && Gui::Button({180, 310, 80, 100}, "<")) BackFunction();
    // The same limit as in NextFunction; if the two drift apart, the arrow shows without effect or
    // goes missing too early.
    if (gunIndex <= 17 && gunIndex < waponsList.Count() - 1 && Gui::Button({1020, 310, 80, 100}, ">")) NextFunction();
    if (Gui::Button({40, 620, 200, 64}, Translate("Back"))) hideWeapons();
}

void MenuController1::DrawLevels() {
    const std::string name =
        mapNames.HasIndex(levelPanel) ? Translate(mapNames[levelPanel]) : fmt::format("Map {}", levelPanel + 1);
    const Rect panel{440, 120, 800, 440};
    Panel(panel);
    Gui::Text({panel.x, panel.y + 12, panel.width, 44}, name, {.size = 30});
    // Map index 0 belongs to campaign 1, hence the added 1. The 760 by 360 area in 4 columns gives
    // cells of 190 by 90, which the margins reduce to buttons of 174 by 78.
    DrawLevelGrid(levelPanel + 1, {panel.x + 20, panel.y + 70, panel.width - 40, 360}, 4);
}

void CampaignMenu::OnCreate() {
    TextureController::texturestate = 1;
    Compaign1Controller::compaingSelected = 1;
    // Called for its side effect: each empty count becomes 1, and the save at the end stores all
    // four.
    for (int campaign = 1; campaign <= kTabs; ++campaign) UnlockedLevels(campaign);
    if (kMusic.Get() == kSwitchUnset) kMusic.Set(kSwitchOn);
    if (kSoundFx.Get() == kSwitchUnset) kSoundFx.Set(kSwitchOn);
    SavePreferences();
}

void CampaignMenu::OnFrame() {
    if (bgmusic) bgmusic->SetActive(kMusic.Get() == kSwitchOn);
}

void CampaignMenu::PlayButton() {
    Click();
    // A tap in the campaigns view only clicks; coming from the settings also returns to the first
    // tab.
    if (*TextureController::texturestate == 1) return;
    TextureController::texturestate = 1;
    Compaign1Controller::compaingSelected = 1;
}

void CampaignMenu::SettingsButton() {
    Click();
    TextureController::texturestate = 2;
}

void CampaignMenu::SelectCampaign(int tab) {
    // A closed or unknown tab is refused here as well, because the operation can be called without
    // going through the drawn tabs.
    if (tab < 1 || tab > kTabs || !CampaignTabOpen(tab)) return;
    Click();
    // The third and the fourth tab share the third campaign's grid.
    Compaign1Controller::compaingSelected = std::min(tab, 3);
}

void CampaignMenu::ToggleMusic() {
    Click();
    kMusic.Set(kMusic.Get() == kSwitchOn ? kSwitchOff : kSwitchOn);
    SavePreferences();
}

void CampaignMenu::ToggleSoundFx() {
    kSoundFx.Set(kSoundFx.Get() == kSwitchOn ? kSwitchOff : kSwitchOn);
    SavePreferences();
    Click();
}

void CampaignMenu::DeveloperPage() { OpenLink(Link::Developer); }

void CampaignMenu::OnImmediateDraw() {
    Gui::UseReference(kScreen);
    if (background) Gui::Box({0, 0, kScreen.x, kScreen.y}, background);
    // Read once before the buttons, so a tap on Play or Settings leaves this pass in the old view
    // and the next pass draws the new one.
    const bool playing = *TextureController::texturestate == 1;
    Header(playing ? Translate("Campaigns") : Translate("Settings"));
    if (Gui::Button({820, 24, 200, 60}, Translate("Play"), playing ? kGoldButton : kDarkButton)) PlayButton();
    if (Gui::Button({1040, 24, 200, 60}, Translate("Settings"), playing ? kDarkButton : kGoldButton)) SettingsButton();
    if (playing) {
        DrawTabs();
        Panel({60, 220, 1160, 300});
        DrawLevelGrid(*Compaign1Controller::compaingSelected, {80, 240, 1120, 240}, 8);
    } else {
        DrawSettings();
    }
}

void CampaignMenu::DrawTabs() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        // Tabs are 270 wide at steps of 290: the first starts at 60 and the fourth at 930, ending
        // at 1200.
        const Rect rect{60 + static_cast<float>(tab - 1) * 290, 120, 270, 72};
        const std::string title = fmt::format("{} {}", Translate("Campaign"), tab);
        if (!CampaignTabOpen(tab)) {
            Gui::Box(rect, kDarkButton, {0.5f, 0.5f, 0.5f, 1});
            Gui::Text(rect, fmt::format("{} - {}", title, Translate("Locked")), {.size = 24, .color = kMuted});
            continue;
        }
        // Tabs 3 and 4 both map to 3, so they turn gold together.
        const bool chosen = std::min(tab, 3) == *Compaign1Controller::compaingSelected;
        if (Gui::Button(rect, title, chosen ? kGoldButton : kDarkButton, {.size = 26})) SelectCampaign(tab);
    }
}

void CampaignMenu::DrawSettings() {
    const Rect panel{390, 150, 500, 400};
    Panel(panel);
    // Anything but the on value reads as Off, which matches the toggles: they turn such a value to
    // on.
    const auto toggle = [](const Pref<int>& pref) { return Translate(pref.Get() == kSwitchOn ? "On" : "Off"); };
    if (Gui::Button({panel.x + 60, panel.y + 50, 380, 76}, fmt::format("{}: {}", Translate("Music"), toggle(kMusic)))) {
        ToggleMusic();
    }
    if (Gui::Button({panel.x + 60, panel.y + 160, 380, 76},
                    fmt::format("{}: {}", Translate("Sound"), toggle(kSoundFx)))) {
        ToggleSoundFx();
    }
    if (Gui::Button({panel.x + 60, panel.y + 270, 380, 76}, Translate("More Games"))) DeveloperPage();
}

void LoadMissions::LoadMission1() { LoadTestMission(k_Office1, "Office"); }
void LoadMissions::LoadMission2() { LoadTestMission(k_Office2, "Office 1"); }
void LoadMissions::LoadMission3() { LoadTestMission(k_Office3, "Office 2"); }
void LoadMissions::LoadPrison1() { LoadTestMission(k_Prison1, "Prison"); }
void LoadMissions::LoadPrison2() { LoadTestMission(k_Prison2, "Prison"); }
void LoadMissions::LoadPrison3() { LoadTestMission(k_Prison3, "Prison"); }
void LoadMissions::SelectMission() { Scenes::Load("selectMission"); }

void LoadMissions::OnImmediateDraw() {
    // Beside the template menu they belong to its first view.
    if (const Ref<MenuController1> menu = Get<MenuController1>(); menu && (!menu->mainGui || menu->gunpannelGui))
        return;
    Gui::UseReference(kScreen);
    // Apart from "Levels", a title is also the scene name tested below, so it has to match the
    // scene that its method loads.
    const std::pair<const char*, void (LoadMissions::*)()> buttons[] = {{"Office", &LoadMissions::LoadMission1},
                                                                        {"Office 1", &LoadMissions::LoadMission2},
                                                                        {"Office 2", &LoadMissions::LoadMission3},
                                                                        {"Prison", &LoadMissions::LoadPrison1},
                                                                        {"Levels", &LoadMissions::SelectMission}};
    // The row is aligned to the right: five buttons at steps of 150 start at 510 and the last ends
    // at 1250. A further entry moves the start to the left.
    float x = 1280 - static_cast<float>(std::size(buttons)) * 150 - 20;
    for (const auto& [title, load] : buttons) {
        const Rect rect{x, 640, 140, 56};
        x += 150;
        // "Levels" is exempt from the test because its scene has a different name from its title.
        if (std::string_view(title) != "Levels" && !Scenes::Exists(title)) {
            Gui::Box(rect, kDarkButton, {0.5f, 0.5f, 0.5f, 1});
            Gui::Text(rect, Translate(title), {.size = 20, .color = kMuted});
            continue;
        }
        if (Gui::Button(rect, Translate(title), kDarkButton, {.size = 20})) {
            (this->*load)();
        }
    }
}

}  // namespace korvane
