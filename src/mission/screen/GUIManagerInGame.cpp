/*
 * Runs the mission screen as a state machine that is polled each frame. Buttons, keys and the win
 * rules mostly just change `stateGame`; OnFrame then shows the matching panels, the result and the
 * pointer mode. Pausing stops game time through a delayed call, which resuming has to cancel.
 * Losing is recorded in `missionfailed`, which may be set before the state changes and which
 * blocks a win that is still waiting. The exits share LeaveFor, which undoes what would otherwise
 * carry over into the next scene.
 */
#include "mission/screen/GUIManagerInGame.h"

#include "mission/GameController.h"
#include "mission/audio/LevelSoundManager.h"
#include "mission/legacy/GUI_Controller.h"
#include "mission/screen/GiftBox.h"
#include "mission/screen/LeaderboardPanel.h"
#include "mission/screen/MissionHud.h"
#include "mission/screen/ResultScreen.h"
#include "mission/screen/ScreenPorts.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/input/SensitivityManager.h"
#include "shop/achievements/AchievementsManager.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/SoundEffects.h"
#include "state/Translate.h"
#include "state/statistics/GameStatisticsManager.h"
#include "state/tables/MissionDetails.h"

namespace korvane {

KORVANE_ENUM(GUIManagerInGame::GamePlayState, GAME, PAUSE, FAILED, SUCCESS, SETTINGS, EMPTY);
KORVANE_COMPONENT(GUIManagerInGame,
                  FIELDS(KilledAnimals, missionfailed, magazinebullets, totalbullets, totalbulletsPerMagazine, health,
                         stateGame, hud, results, gifts, gamePlayPanelObj, joystick, miniMap, nightVisionButton,
                         briefingPanel, missionPictures, pausePanelObj, hint, settingsPanel, soundOnTexture,
                         soundOffTexture, loadingPanel, leaderBoardMenu, fbPanel, injectionPanel, injectionButtonAds,
                         injectionButtonMedals, AdHealthMenu, adRewardPanel, LogText, btnClick, popClip,
                         grenadeThrowSound, lowTimeCutoff, injectionPrice, timerValueFromCP, keepCursorLocked,
                         killedBySniper, adPanelSkipped),
                  OPERATIONS(AllKilled, FailMission, FailMissionWithWait, PauseBtn, SettingsButton, Resume, SettingDone,
                             SoundOnOff, EnableGameUI, DisableGameUI, LeaderBoardButton, LeaderBoardBack,
                             FacebookButton, Retry, Menu, Next, ShowFullHealthAdPanel, ShowAD, SkipFullHealthAdPanel,
                             EnableInjection, DisableInjection, InjectionWithAds, InjectionWithMedals, TrigGift,
                             VanishGift, IncrementGrenades, IncrementArmor, IncrementArmorAndEquip, ButtonClick,
                             PopSound));

using enum GUIManagerInGame::GamePlayState;

namespace {

constexpr float kHudDelay = 1.5f;  // of game time after the mission has begun

/// The last one is drawn four times as often as each of the others.
constexpr const char* kHints[] = {
    "Strafe to avoid heavy damage during gunfights whenever possible.",
    "Use cover behind walls when fighting to avoid enemy fire.",
    "Rifles are powerful than pistols. Use them as much as you can.",
    "Take out one enemy at a time. Don't over burden yourself.",
    "Flee contact if you are taking too much damage and re-work your attack strategy.",
    "You may use silencer gun for stealth killing isolated enemies",
    "Upgrade weapons from shop to increase weapon performance.",
};

bool HasBegun() { return GameController::Instance() && GameController::Instance()->missionBegun; }

bool IsTraining() { return GameState::GetInstance().currentMission == k_Tutorial; }

}  // namespace

// Minutes are not folded into hours, so 3600 seconds gives "60:00".
std::string GUIManagerInGame::GetTimeString(int timeTkn) {
    return fmt::format("{:02}:{:02}", timeTkn / 60, timeTkn % 60);
}

std::span<const char* const> GUIManagerInGame::Hints() { return kHints; }

std::string GUIManagerInGame::RandomHint() {
    // The draw runs from 0 to 9 over seven tips: 0 to 5 pick their own, and 6 to 9 are all cut
    // down to index 6. Adding a tip therefore shifts the odds.
    return Translate(kHints[std::min<size_t>(Random::Decoration().Range(0, 10), std::size(kHints) - 1)]);
}

void GUIManagerInGame::OnCreate() {
    instance = this;
    // These two are static and outlast the scene, so each mission has to clear them.
    missionfailed = false;
    KilledAnimals = 0;
    Time::SetScale(1);
    if (!IsTraining()) nightVisionButton->SetActive(GameState::GetInstance().IsNightMission());
    gamePlayPanelObj->SetActive(false);
}

void GUIManagerInGame::OnStart() {
    screenPorts->hideBanners();
    // Gives a first run a definite setting, so that later code can simply compare with
    // `kSwitchOn`.
    if (kSoundFx.Get() == kSwitchUnset) kSoundFx.Set(kSwitchOn);
    const MissionDetails& catalogue = MissionDetails::GetInstance();
    // Positions count from 1 and the list from 0. A mission without a position keeps the pictures
    // it has.
    if (const int position = catalogue.GetMissionNumberFromEnum(GameState::GetInstance().currentMission);
        position > 0) {
        const Picture card(fmt::format("Missions/Maps1/{}", catalogue.missionsList[position - 1].SpriteNo));
        for (const Ref<Image>& picture : missionPictures) picture->picture = card;
    }
    GameStatisticsManager& statistics = *GameStatisticsManager::Instance();
    statistics.totalTimePlayedCurrentLevel = 0;
    statistics.ResetCurrentLevelPoints();
}

void GUIManagerInGame::OnFrame() {
    if (stateGame == GAME) Play();
    if (stateGame == FAILED || stateGame == SUCCESS) results->Show(stateGame == SUCCESS);
    // EMPTY skips the panels, so they stay as they were when the interface was switched off.
    if (stateGame != EMPTY) ShowPanels();

    const bool playing = stateGame == GAME || stateGame == EMPTY;
    if (!playing && LevelSoundManager::Instance()) LevelSoundManager::Instance()->PauseBgMusic();
    Input::SetPointerMode(!playing           ? PointerMode::Confined
                          : keepCursorLocked ? PointerMode::Locked
                                             : PointerMode::Free);
    ReadKeys();
}

void GUIManagerInGame::Play() {
    if (const std::optional<float> wait = winRules.CheckMissionEndStatus()) Start(waitforSuccess(*wait));
    GameStatisticsManager::Instance()->totalTimePlayedCurrentLevel += Time::Delta();
    AchievementsManager::GetInstance().UpdateTime(Time::Delta());

    if (!HasBegun()) return;
    // Counts only in the GAME state and after the start, so time spent in a pause does not bring
    // the HUD forward.
    timeSinceMissionBegun += Time::Delta();
    // The flag is set even in training, where the briefing is left out.
    if (!std::exchange(briefed, true) && !IsTraining()) briefingPanel->SetActive(true);
}

void GUIManagerInGame::ShowPanels() const {
    // A death hides the HUD through `missionfailed` at once, while the state may still be GAME.
    gamePlayPanelObj->SetActive(stateGame == GAME && !*missionfailed && timeSinceMissionBegun > kHudDelay);
    pausePanelObj->SetActive(stateGame == PAUSE);
    settingsPanel->SetActive(stateGame == SETTINGS);
    soundOnTexture->SetActive(kSoundFx.Get() == kSwitchOn);
    soundOffTexture->SetActive(kSoundFx.Get() != kSwitchOn);
    if (stateGame == FAILED || stateGame == SUCCESS) AdHealthMenu->SetActive(false);

    // As long as the player has not chosen, the map stays the way the scene set it.
    if (kMinimap.Get() != kSwitchUnset) miniMap->SetActive(kMinimap.Get() == kSwitchOn);
    // In the drone's mission the drone's own controls decide.
    if (HasBegun() && GameState::GetInstance().currentMission != k_Office2) {
        joystick->SetActive(!GameController::Instance()->disablePlayerMovement);
    }
}

// Handles at most one key a frame, in this order. Backspace restarts from any state, and C opens
// or closes the settings unless the briefing is up.
void GUIManagerInGame::ReadKeys() {
    if (Input::Pressed(Key::Backspace)) return Retry();
    if (Input::Released(Key::Escape)) return Escape();
    if (Input::Released(Key::Tab) && stateGame == GAME) keepCursorLocked = !keepCursorLocked;
    if (!Input::Released(Key::C) || briefingPanel->IsActive()) return;
    if (stateGame == SETTINGS) return Resume();
    if (stateGame == GAME) SettingsButton();
}

void GUIManagerInGame::Escape() {
    // The branches go from the topmost panel down, so one press closes one thing. The settings
    // close at once, but the pause only when time has really stopped, a second after it opened. A
    // press that changes nothing makes no click.
    if (adRewardPanel && adRewardPanel->IsActive()) {
        screenPorts->hideRewardPopup();
    } else if (stateGame == GAME && !briefingPanel->IsActive() && !AdHealthMenu->IsActive()) {
        PauseBtn();
    } else if (stateGame == SETTINGS || (stateGame == PAUSE && Time::Scale() == 0)) {
        Resume();
    } else {
        return;
    }
    ButtonClick();
}

// Winning and losing

bool GUIManagerInGame::AllKilled() { return *KilledAnimals >= *GameController::enemiesShouldDie; }

Routine GUIManagerInGame::waitforSuccess(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    // The player can still lose during the wait, so the flag is read again here; a loss beats a
    // win that is already on its way.
    if (!*missionfailed) stateGame = SUCCESS;
}

Routine GUIManagerInGame::FailMissionIn(float sec) {
    co_await Seconds(sec);
    FailMission();
}

// Leaves `stateGame` alone. From here on the HUD is hidden, pausing and the settings are refused
// and a waiting win is dropped, even before the failure screen appears.
void GUIManagerInGame::MarkFailed() {
    GUI_Controller::resume = false;
    GUI_Controller::missionfailed = true;
    missionfailed = true;
}

void GUIManagerInGame::FailMission() {
    MarkFailed();
    stateGame = FAILED;
}

// Pausing

void GUIManagerInGame::Suspend(GamePlayState state, float freezeAfter) {
    stateGame = state;
    // Time goes on for `freezeAfter` seconds after the panel opens. The name of the call is what
    // SettingDone uses to cancel it.
    CallAfter(freezeAfter, "FreezeTime", [] { Time::SetScale(0); });
}

void GUIManagerInGame::PauseBtn() {
    // There is nothing to pause before the mission begins or after it is lost, and training cannot
    // be paused.
    if (!HasBegun() || IsTraining() || *missionfailed) return;
    screenPorts->showBanners();
    screenPorts->showPauseAd();
    hint->text = RandomHint();
    Suspend(PAUSE, 1);
}

void GUIManagerInGame::SettingsButton() {
    if (!*missionfailed) Suspend(SETTINGS, 0.5f);
}

void GUIManagerInGame::Resume() {
    screenPorts->hideBanners();
    SettingDone();
}

void GUIManagerInGame::SettingDone() {
    // Closing the panel before the freeze has happened would otherwise stop time in the middle of
    // play.
    CancelCalls("FreezeTime");
    if (const auto audio = LevelSoundManager::Instance()) audio->ResumeBgMusic();
    Time::SetScale(1);
    stateGame = GAME;
    // Runs on the way back from the pause as well as from the settings.
    if (const auto sensitivity = SensitivityManager::Instance()) sensitivity->saveSensitivity();
}

void GUIManagerInGame::SoundOnOff() {
    // Any value other than on, unset included, becomes on. The two icons follow in ShowPanels,
    // which reads the stored setting.
    const bool on = kSoundFx.Get() != kSwitchOn;
    kSoundFx.Set(on ? kSwitchOn : kSwitchOff);
    if (const auto audio = LevelSoundManager::Instance()) on ? audio->SoundFxOn() : audio->SoundFxOff();
}

void GUIManagerInGame::EnableGameUI() {
    stateGame = GAME;
    // Switches the parent, because ShowPanels keeps setting the panel itself from the state.
    gamePlayPanelObj->Parent()->SetActive(true);
}

void GUIManagerInGame::DisableGameUI() {
    stateGame = EMPTY;
    gamePlayPanelObj->Parent()->SetActive(false);
}

void GUIManagerInGame::LeaderBoardButton() {
    if (!kUserNameGooglePlay.Exists()) return;
    leaderBoardMenu->SetActive(true);
    if (const auto board = leaderBoardMenu->Get<LeaderboardPanel>())
        board->ShowMode(GameState::GetInstance().currentGameMode);
}

// Leaving

void GUIManagerInGame::LeaveFor(std::string_view scene) {
    // A player may leave from a frozen pause, so time has to run again before the next scene
    // loads. The checkpoint is static and is cleared too, which makes Retry start from the
    // beginning.
    loadingPanel->SetActive(true);
    Time::SetScale(1);
    GameController::checkPointNumber = 0;
    Scenes::Load(scene);
}

void GUIManagerInGame::Retry() {
    LeaveFor(IsTraining() ? "Tutorial" : GameState::SceneName(GameState::GetInstance().currentMission));
}

void GUIManagerInGame::Menu() {
    GameState::GetInstance().isInTutorial = false;
    LeaveFor("Menu 1");
}

void GUIManagerInGame::Next() {
    screenPorts->showWinAd();
    // After the last mission it goes round to the first: with a last mission of 40, 39 leads to 40
    // and 40 to 1.
    const int position = kCurrentLevel.Get() < GameState::lastMission ? kCurrentLevel.Get() + 1 : 1;
    const MissionDetails::Mission& next = MissionDetails::GetInstance().missionsList[position - 1];
    // The stored position and the current mission must change together, since BookMission reads
    // the first and Retry the second.
    kCurrentLevel.Set(position);
    GameState::GetInstance().currentMission = next.enumValue;
    GameState::GetInstance().currentMissionTitle = next.title;
    LeaveFor("MissionIntro");
}

void GUIManagerInGame::ButtonClick() const { PlayEffect(btnClick); }
void GUIManagerInGame::PopSound() const { PlayEffect(popClip); }
void GUIManagerInGame::GrenadeThrowSound() const { PlayEffect(grenadeThrowSound); }

}  // namespace korvane
