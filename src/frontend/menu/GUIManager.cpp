/*
 * Runs the main menu: it switches between its panels, keeps the balances up to date and passes
 * shop, advertising and tournament work on to menuPorts. OnStart puts the menu into its first
 * state, and OnFrame then refreshes the balances, the video offer and the keys. Map, shop and
 * statistics are opened through SwitchTo, which may wait before ShowMenu shows one and hides the
 * others. Hiding a panel through HidePanel also takes the banners down, so the order of showing
 * and hiding matters throughout.
 */
#include "frontend/menu/GUIManager.h"

#include "frontend/FrontEnd.h"
#include "frontend/Showing.h"
#include "frontend/map/LevelManager.h"
#include "frontend/map/Progress.h"
#include "frontend/menu/MenuPorts.h"
#include "frontend/menu/ModeSelector.h"
#include "frontend/tutorial/Tutorial.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/TextField.h"
#include "shop/achievements/AchievementsManager.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/SoundEffects.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

// How long SwitchTo waits for an open shop or settings panel before the next panel appears.
constexpr float kPanelSwitchSeconds = 1;
constexpr int kMapFunnelStep = 9;

}  // namespace

KORVANE_COMPONENT(GUIManager,
                  FIELDS(btnClick, msnSelect, buySound, upgradeSound, mainGui, soldierImage, mapGui, statsGui,
                         Settingobject, Settingspanel, LanguagesPanel, socialMenuObj, GPGSMenuObj, quitMenuObj,
                         ratePopup, ModeErrorNotificationObject, languageSelectionParent, languageSelectionBlocker,
                         watchVideoMission, gunpannelGui, shopGui, weaponBuyPopup, weaponUpgradePopup, notEnoughMedals,
                         starterDialogue, achievements, adRewardPopup, leaderBoardMenu, leaderBoardLOGINPANEL, cRButton,
                         shopButtons, achievementsButton, leaderboardButton, gameServicesButton, MainMenuMedals,
                         starsText, starsTextReal, mapStarsText, questsText, userName, userNameLeaderboard,
                         additionalStars, debugMode, showCR),
                  OPERATIONS(ButtonClick, MissionSelect, GunBuy, GunUpgrade, ShowMapGui, BackFromMapGui, ShowStatsGui,
                             BackFromStatsGui, ShowSetting, BackFromSettings, showWeapons, BackFromWeapons,
                             ShowAchievements, UpdateQuestsCount, ShowSocialDialogue, HideSocialDialogue,
                             ShowQuitDialogue, HideQuitDialogue, QuitApplication, WatchVideoForMission,
                             ForceUnlockNextMission, HeroicClicked, LegendaryClicked, HeroicModeSelected,
                             LegendaryModeSelected, GetTimeString, LeaderBoardButton, LeaderBoardFB, LeaderBoardBack,
                             HideLeaderboardLoginPanel, LoginLeaderboard, LoginTournamentLeaderboard, GPGSLogin,
                             GPGSShowLeaderboard, GPGSShowAchievements, HideGPGSDialogue, Rate, EmailClicked,
                             SocialFacebookClick, SocialGoogleClick, SocialTwitterClick, OpenDeveloperPage,
                             OpenPromotion, EnableCR, ForceUnlockAllMission, ForceLockAllMission, TogglePlayerDamage,
                             ResetProgress, FreeMedals, FreeCash, TestShowInterstial, TestShowBanner));

void GUIManager::OnStart() {
    const bool choosesLanguage = kFirstTimeLanguage.Get() == 0;
    SetShown(languageSelectionParent, choosesLanguage);
    SetShown(languageSelectionBlocker, choosesLanguage);
    menuPorts->hideAllBanners();
    HideControlsOfAbsentPanels();
    UpdateQuestsCount();
    ShowMainMenu();
    Time::SetScale(1);
    // The statistics must be loaded before ShowBalances reads their totals.
    GameStatisticsManager::Instance()->LoadStats();
    ShowBalances();

    GameState& state = GameState::GetInstance();
    const bool heroic = state.currentGameMode == GameMode::Heroic;
    // The clicked call shows a mode's statistics and the selected call below picks the mode. A
    // saved legendary mode goes through LegendaryModeSelected and so must pass its check on
    // completed missions again.
    heroic ? HeroicClicked() : LegendaryClicked();
    heroic ? HeroicModeSelected() : LegendaryModeSelected();
    // The request is cleared as it is read, so the map opens by itself once and not at each later
    // start of the menu.
    if (std::exchange(state.openMissionScreen, false)) CallAfter(0, &GUIManager::ShowMapGui);
}

void GUIManager::OnFrame() {
    ShowBalances();
    // The offer depends on the open panel, the chapter, the stars and the advertisement at hand,
    // any of which can change between frames, so it is asked again in each.
    watchVideoMission->SetActive(OffersUnlockVideo());
    AnswerDeveloperKeys();
    if (Input::Released(Key::Escape)) AnswerBackKey();
}

void GUIManager::HideControlsOfAbsentPanels() {
    if (!gunpannelGui) SetAllShown(shopButtons, false);
    if (!achievements) SetShown(achievementsButton, false);
    if (!leaderBoardMenu) SetShown(leaderboardButton, false);
    // signIn is a port that may be left empty; GPGSLogin checks it again before calling.
    if (!menuPorts->signIn) SetShown(gameServicesButton, false);
}

void GUIManager::ShowMainMenu() {
    SetAllShown({soldierImage, mainGui}, true);
    SetAllShown({mapGui, Settingobject, gunpannelGui}, false);
    menuPorts->checkTournaments();
}

void GUIManager::ShowBalances() {
    const Ref<GameStatisticsManager> statistics = GameStatisticsManager::Instance();
    if (!statistics) return;  // the progress has just been reset
    MainMenuMedals->text = std::to_string(statistics->totalMedals);
    starsText->text = std::to_string(statistics->totalCash);
    // The total is the most that can be earned: 20 missions at 3 stars each would show as "/60".
    starsTextReal->text = fmt::format("{}/{}", StarTotal(), kStarsPerMission * GameState::totalMissionsHeroic);
    mapStarsText->text = starsTextReal->text;
}

void GUIManager::UpdateQuestsCount() {
    // This is not part of the refresh in OnFrame, so it has to be called again whenever medals are
    // claimed or earned.
    const int medals = AchievementsManager::GetInstance().GetUnclaimedMedals();
    questsText->text = fmt::format("{:02}", medals);
    // The number is hidden together with its parent when there is nothing to claim; 7 shows as
    // "07".
    questsText->Object().Parent()->SetActive(medals > 0);
}

void GUIManager::ButtonClick() { PlayEffect(btnClick); }
void GUIManager::MissionSelect() { PlayEffect(msnSelect); }
void GUIManager::GunBuy() { PlayEffect(buySound); }
void GUIManager::GunUpgrade() { PlayEffect(upgradeSound); }

Routine GUIManager::SwitchTo(Panel panel) {
    // The wait applies when the shop or the settings are open and the map is not; in other cases
    // the switch follows at once.
    const bool waits = !IsOpen(mapGui) && (IsOpen(gunpannelGui) || IsOpen(Settingobject));
    if (waits) {
        // Settings are hidden before the wait, but an open shop stays until ShowMenu hides it
        // afterwards.
        if (!IsOpen(gunpannelGui)) HidePanel(*Settingobject);
        co_await Seconds(kPanelSwitchSeconds);
    }
    ShowMenu(panel);
}

void GUIManager::ShowMenu(Panel panel) {
    panel == Panel::Shop ? menuPorts->showShop() : menuPorts->hideShop();
    panel == Panel::Map ? mapGui->SetActive(true) : HidePanel(*mapGui);
    panel == Panel::Statistics ? statsGui->SetActive(true) : HidePanel(*statsGui);
    HidePanel(*Settingobject);
    // This must follow the HidePanel calls above, each of which hides all banners.
    if (panel == Panel::Statistics) menuPorts->showBanner();
    mainGui->SetActive(false);
}

// Use this only where the banners should go too; a banner wanted afterwards has to be shown after
// the call.
void GUIManager::HidePanel(SceneObject& panel) {
    menuPorts->hideAllBanners();
    panel.SetActive(false);
}

void GUIManager::ShowMapGui() {
    // The stars are worked out before the panel appears.
    LevelManager::Instance()->CalculateAndShowStars();
    menuPorts->showBanner();
    Start(SwitchTo(Panel::Map));
    // What follows runs until the tutorial is marked complete, which the first visit to the map
    // does itself.
    if (kTutorialComplete.Get() == 1) return;
    AnalyticsManager::GetInstance().FunnelTutorialWithStep(kMapFunnelStep, "select_missions");
    kTutorialComplete.Set(1);
    Get<Tutorial>()->isCompleteTutorialDone();
}

void GUIManager::BackFromMapGui() {
    LevelManager& map = *LevelManager::Instance();
    // Back goes one step at a time: from a chapter's missions to the chapter list, and from there
    // to the main menu.
    if (map.chapterSelected) return map.OpenChapterSelection();
    SetAllShown({soldierImage, mainGui}, true);
    HidePanel(*mapGui);
    menuPorts->hideBottomBanner();
}

void GUIManager::ShowStatsGui() { Start(SwitchTo(Panel::Statistics)); }

void GUIManager::BackFromStatsGui() {
    mainGui->SetActive(true);
    HidePanel(*statsGui);
}

void GUIManager::ShowSetting() {
    menuPorts->showBanner();
    menuPorts->showStaticInterstitial();
    // Acts as a toggle: with the settings already open, it brings the main menu back and hides
    // them.
    ShowEither(IsOpen(Settingobject), mainGui, Settingobject);
}

void GUIManager::BackFromSettings() {
    // The language list lies inside the settings, so back returns to the settings before it leaves
    // them.
    if (IsOpen(LanguagesPanel)) return ShowEither(true, Settingspanel, LanguagesPanel);
    mainGui->SetActive(true);
    HidePanel(*Settingobject);
}

void GUIManager::showWeapons() {
    if (gunpannelGui) Start(SwitchTo(Panel::Shop));
}

void GUIManager::BackFromWeapons() {
    // The shop cannot be left while its tutorial runs; the back key ends here too and then does
    // nothing more.
    if (menuPorts->shopTutorialIsRunning()) return;
    mainGui->SetActive(true);
    // Popups are closed with the shop, or they would stay up over the main menu.
    SetAllShown({weaponBuyPopup, weaponUpgradePopup, notEnoughMedals}, false);
    menuPorts->hideShop();
}

void GUIManager::ShowAchievements() {
    if (achievements) ShowEither(true, achievements, mainGui);
}

void GUIManager::ShowQuitDialogue() {
    menuPorts->showBanner();
    quitMenuObj->SetActive(true);
}

void GUIManager::HideQuitDialogue() {
    menuPorts->hideBottomBanner();
    quitMenuObj->SetActive(false);
}

void GUIManager::QuitApplication() { Engine::RequestQuit(); }

// True on the missions of an open chapter, other than the endless one, that has its stars, while
// heroic missions remain to be completed. The port is asked last, so it is reached only when
// everything else holds.
bool GUIManager::OffersUnlockVideo() const {
    const LevelManager& map = *LevelManager::Instance();
    return IsOpen(mapGui) && map.chapterSelected && map.selectedChapter != kEndlessChapter &&
           kMissionsCompleted.Get() < GameState::totalMissionsHeroic && !IsStarLocked(map.selectedChapter) &&
           menuPorts->isRewardedAvailable();
}

void GUIManager::WatchVideoForMission() { menuPorts->showMissionUnlockVideo(); }

void GUIManager::ForceUnlockNextMission() {
    LevelManager& map = *LevelManager::Instance();
    UnlockNextMission(map.selectedChapter);
    // The grant changes saved progress alone, so the map has to check its locks again to show it.
    map.CheckMissionLocksCompletedRewards();
}

void GUIManager::HeroicClicked() { Get<ModeSelector>()->ShowStatisticsOf(GameMode::Heroic); }
void GUIManager::LegendaryClicked() { Get<ModeSelector>()->ShowStatisticsOf(GameMode::Legendary); }
void GUIManager::HeroicModeSelected() { Get<ModeSelector>()->Select(GameMode::Heroic); }

void GUIManager::LegendaryModeSelected() {
    // Legendary mode needs the heroic missions completed. Short of that a notice appears and the
    // selected mode stays as it was.
    if (kMissionsCompleted.Get() < GameState::totalMissionsHeroic) return ModeErrorNotificationObject->SetActive(true);
    Get<ModeSelector>()->Select(GameMode::Legendary);
}

std::string GUIManager::GetTimeString(int seconds) {
    // Leftover seconds are dropped and hours do not roll over into days: 3725 gives "1h:2m" and
    // 90000 gives "25h:0m".
    return fmt::format("{}h:{}m", seconds / 3600, seconds % 3600 / 60);
}

}  // namespace korvane
