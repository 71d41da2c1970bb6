/*
 * Translates the player's questions and reports into calls on the mission controller, the
 * in-mission screen, the script and the message strips. The controller and screen are looked up
 * afresh on each call and may be absent; questions then get the answer that leaves the player
 * free, and most reports are dropped. Nothing is stored here: the state lives in those objects and
 * in their static fields.
 */
#include "player/MissionLink.h"

#include "mission/GameController.h"
#include "mission/legacy/GUI_Controller.h"
#include "mission/objectives/PowerUpNotifier.h"
#include "mission/objectives/WarningNotify.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/screen/MissionHud.h"
#include "mission/script/Script.h"
#include "platform/ui/Label.h"
#include "state/Tags.h"

namespace korvane::MissionLink {
namespace {

Ref<GameController> Game() { return GameController::Instance(); }
Ref<GUIManagerInGame> Screen() { return GUIManagerInGame::Instance(); }

}  // namespace

bool HasBegun() { return !Game() || Game()->missionBegun; }
// The flag is static, so it is believed only while a screen exists.
bool HasFailed() { return Screen() && *GUIManagerInGame::missionfailed; }
bool IsPlaying() { return !Screen() || Screen()->stateGame == GUIManagerInGame::GamePlayState::GAME; }
bool IsWalkingForbidden() { return Game() && Game()->disablePlayerMovement; }
bool IsOfferBlocking() { return Screen() && Screen()->AdHealthMenu->IsActive() && Script::Mission() != k_Tutorial; }
bool IsRewardPanelShown() { return Screen() && Screen()->adRewardPanel && Screen()->adRewardPanel->IsActive(); }
bool IsLookPadDead() { return Screen() && *GUI_Controllerr::gameover; }

bool OfferLastChance(float damage) {
    // Also false with no screen or outside play. `IsPlaying` is true without a screen, so that
    // case needs its own test.
    if (!Screen() || Screen()->adPanelSkipped || !IsPlaying()) return false;
    Screen()->tempGlobalDamage = damage;
    Screen()->ShowFullHealthAdPanel();
    return true;
}

// Both screens keep health in static fields, so it can be written whether or not either exists.
void ShowHealth(float hitPoints) {
    GUIManagerInGame::health = hitPoints;
    GUI_Controller::health = hitPoints;
}

void BlinkHealthBar(bool on) {
    if (Screen()) on ? Screen()->hud->AnimateLowHealth() : Screen()->hud->DeAnimateLowHealth();
}

void HideRecoveryKit() {
    if (Screen()) Screen()->DisableInjection();
}

int RecoveryKitPrice() { return Screen() ? Screen()->injectionPrice : 0; }
void MarkFailed() { GUIManagerInGame::MarkFailed(); }
void ShowFailure() { Script::FailNow(); }

void ShowAmmunition(int magazine, int reserve, int capacity) {
    GUIManagerInGame::magazinebullets = magazine;
    GUIManagerInGame::totalbullets = reserve;
    GUIManagerInGame::totalbulletsPerMagazine = capacity;
}

void ShowAmmunitionOnOlderScreen(int magazine, int reserve) {
    GUI_Controller::magzenebullets = magazine;
    GUI_Controller::totalbullets = reserve;
}

void PlayGrenadeThrowSound() {
    if (Screen()) Screen()->GrenadeThrowSound();
}

void ReportLoudShot() {
    // Once the alarm is raised, further shots change nothing.
    if (!Game() || Game()->alarmRaised) return;
    switch (Script::Mission()) {
        case k_JungleNightStealth_Legendary: return Game()->RaiseAlarm(1);
        case k_TunnelHostages_Legendary: return Game()->RaiseAlarmAllHostages(-1);
        case k_CompoundNight_StealthHostage: return Game()->RaiseAlarmHostage(-1);
        // Only the first wave, index 0, reacts to the shot. `void()` gives both arms of the choice
        // the same type.
        case k_PathwayRescue_Hostage: return Game()->currentWaveIndex == 0 ? Game()->RaiseAlarmHostage(-1) : void();
        default: return;
    }
}

bool WantsLookDiagnostics() { return Screen() && Screen()->LogText && Screen()->LogText->IsLive(); }
// Call this only after `WantsLookDiagnostics` has returned true: neither the screen nor its text
// is tested here.
void ShowLookDiagnostics(const std::string& text) { Screen()->LogText->text = text; }

void Toast(const std::string& text) {
    // Without a tagged notifier the message is dropped.
    if (const auto toast = PowerUpNotifier::Tagged(Tags::kPowerUp)) toast->Picked(text);
}

void ToastUnlessShowing(const std::string& text) {
    // A message already up is left alone and the new one is dropped, not queued; `Toast` makes no
    // such test.
    if (const auto toast = PowerUpNotifier::Tagged(Tags::kPowerUp); toast && !toast->isPicked) toast->Picked(text);
}

void GrenadeToast(const std::string& text) {
    if (const auto toast = PowerUpNotifier::Tagged(Tags::kGrenadeUp)) toast->Picked(text);
}

void StartWarning(const std::string& text, int seconds) {
    if (const auto strip = WarningNotify::Instance()) strip->Notify(text, seconds, 0);
}

void EndWarning() {
    if (const auto strip = WarningNotify::Instance()) strip->Disable();
}

void ReleaseHeldWave() {
    if (Game()) Game()->holdLastWave = false;
}

}  // namespace korvane::MissionLink
