/*
 * Runs the two actions that take the hands off the gun, a grenade's throw and the fitting of
 * goggles, and the timed sequence of the dark tunnel. A request read from input must pass CanAct;
 * then a coroutine raises its busy flag, has TakeUp note the current gun and draw the action's
 * slot, waits out the animation, drops the flag and selects the noted gun again. The tunnel steps
 * chain through CallAfter and look at switchGoggle again each time, so goggles put on in time
 * spare the player.
 */
#include "mission/script/Script.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "player/MissionLink.h"
#include "player/body/FPSPlayer.h"
#include "player/explosives/GrenadeScript.h"
#include "player/hud/PlayerHud.h"
#include "player/input/InputControl.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/TunnelLights.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/SoundEffects.h"

namespace korvane {
namespace {

constexpr float kFollowThroughSeconds = 0.33f;  // of a throw, after the grenade has left
constexpr float kGoggleMarginSeconds = 0.03f;
constexpr float kHandsFadeSeconds = 0.3f;

constexpr float kFlickerSeconds = 1;
constexpr int kSecondsInTheDark = 10;
constexpr float kAmbushDamage = 10000;

bool IsDarkTunnel() { return GameState::GetInstance().currentMission == k_TunnelDark; }

}  // namespace

// The two busy flags keep the actions apart. Both park the gun to return to in
// currentLoadedWeapon, which a second action begun midway would overwrite.
bool PlayerWeapons::CanAct() const {
    return !throwGrenade && !equipNight && player->IsAlive() && !player->FPSWalkerComponent->hideWeapon &&
           MissionLink::HasBegun() && MissionLink::IsPlaying();
}

Routine PlayerWeapons::TakeUp(int slot) {
    currentLoadedWeapon = static_cast<int>(GameState::GetInstance().currentWeapon);
    co_await SelectWeapon(slot);
}

void PlayerWeapons::UpdateGrenadeStats() {
    if (player->hud) player->hud->GrenadeLabel->text = std::to_string(kGrenades.Get());
}

void PlayerWeapons::ReadGrenadeRequest() {
    const bool pressed = player->InputComponent->grenadePress || Input::Released(Key::G);
    // The exchange stores this frame's state and yields the last one's, so fresh holds on the
    // first frame of a press only. It must run before the early return, or a press begun while
    // acting is barred would look fresh later.
    const bool fresh = !std::exchange(grenadeWasPressed, pressed);
    if (!pressed || !CanAct() || (player->zoomed && GameState::GetInstance().CurrentWeaponIsSniper())) return;

    // A throw does not need a fresh press, so holding the button throws again once CanAct allows
    // it. The empty notice does need one, or it would repeat every frame.
    if (kGrenades.Get() > 0) {
        if (!player->isTraining) MissionLink::PlayGrenadeThrowSound();
        Start(grenadeThrowFunc());
    } else if (fresh) {
        PlayEffect(fullSound);
        MissionLink::GrenadeToast(notifyGren);
    }
}

Routine PlayerWeapons::grenadeThrowFunc() {
    throwGrenade = true;
    co_await TakeUp(kGrenadeSlot);
    if (const auto hands = WeaponAt(kGrenadeSlot).ModelClips()) {
        hands->Restart("Pull", 1, 0);
        hands->Queue("Fire", 0);
    }
    // With grenadeTimer at 5 the grenade leaves after 4.67 seconds and the hands follow through
    // for 0.33. The time TakeUp needs comes on top.
    co_await Seconds(grenadeTimer - kFollowThroughSeconds);
    // A player who dies during the wind-up drops nothing, and the stock stays as it was, since
    // only ReleaseGrenade lowers it.
    if (player->IsAlive()) ReleaseGrenade();
    co_await Seconds(kFollowThroughSeconds);
    throwGrenade = false;
    Select(currentLoadedWeapon);
}

void PlayerWeapons::ReleaseGrenade() {
    SceneObject& thrown = Spawn(GrenadeObject, grenOrigin->Position(), grenOrigin->Rotation());
    GrenadeScript& script = *thrown.Get<GrenadeScript>();
    script.player = grenOrigin;
    script.grenade = true;
    kGrenades.Add(-1);
    UpdateGrenadeStats();
}

void PlayerWeapons::ReadGoggleRequest() {
    const bool pressed = player->InputComponent->nightPress || Input::Released(Key::N);
    if (!pressed || !CanAct() || !GameState::GetInstance().IsNightMission()) return;
    // In the dark tunnel the goggles go on but not off again, so the objective is not completed a
    // second time by a later press.
    if (IsDarkTunnel() && switchGoggle) return;

    if (player->hud) player->hud->StopBeckoning();
    ToggleGoggles();
    if (IsDarkTunnel()) CompleteGoggleObjective();
}

void PlayerWeapons::ToggleGoggles() {
    switchGoggle = !switchGoggle;
    Start(equipNightFunc(switchGoggle));
}

void PlayerWeapons::CompleteGoggleObjective() {
    if (player->hud) player->hud->RetireGoggleButton();
    MissionLink::EndWarning();
    Script::Complete(0);
    Script::NotifyObjective(1, 2);
}

Routine PlayerWeapons::equipNightFunc(bool on) {
    equipNight = true;
    co_await TakeUp(kGogglesSlot);
    WeaponAt(kGogglesSlot).PlayModelClip(on ? "Goggle" : "GoggleDown", 1, kHandsFadeSeconds);
    // The view changes when the goggles meet the eyes: late when they go on, early when they come
    // off. With nightTimer at 3 that is 2.97 seconds and then 0.03, or the reverse, so both ways
    // last 3 seconds.
    const float atTheEyes = on ? nightTimer - kGoggleMarginSeconds : kGoggleMarginSeconds;
    co_await Seconds(atTheEyes);
    ShowNightVision(on);
    co_await Seconds(nightTimer - atTheEyes);
    equipNight = false;
    Select(currentLoadedWeapon);
}

void PlayerWeapons::ShowNightVision(bool on) {
    nightVision->SetActive(on);
    tunnel->StopFlicker();
    tunnel->SeeThroughGoggles(on);
    if (const auto goggles = weaponOrder[kGogglesSlot]->FindDescendant("Goggle")) goggles->SetActive(!on);
}

void PlayerWeapons::AnimateDarkTunnel() {
    if (switchGoggle) return;
    if (player->hud) player->hud->BeckonToGoggles();
    tunnel->StartFlicker();
    CallAfter(kFlickerSeconds, &PlayerWeapons::TunnelDark);
}

void PlayerWeapons::TunnelDark() {
    if (switchGoggle) return;
    tunnel->CutPower();
    Script::Notify("Enemy has cut down the power. Equip night vision goggles.", 0.25f);
    MissionLink::StartWarning("Equip Night Vision", kSecondsInTheDark);
    // Counted from the start of the flicker, the power fails after 1 second and KillPlayer runs
    // after 11, as the warning's ten seconds end.
    CallAfter(kSecondsInTheDark, &PlayerWeapons::KillPlayer);
}

void PlayerWeapons::KillPlayer() {
    if (player->hud) player->hud->StopBeckoning();
    // switchGoggle flips at the press, not when the view changes, so goggles still on their way to
    // the eyes already count.
    if (!switchGoggle) player->ApplyDamage(kAmbushDamage, false);
}

}  // namespace korvane
