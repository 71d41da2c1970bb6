/*
 * Refills the gun from the spare ammo, as one magazine or round by round. A key press or an empty
 * gun starts the routine named "Reload" once CanReload agrees; it runs one of the two variants,
 * and Load moves the rounds. The sights' reloading flag is the shared state: it is up while the
 * routine runs, keeps a second reload from starting, and must be lowered by StopReload when the
 * routine is cut short.
 */
#include "platform/audio/SoundSource.h"
#include "platform/core/Random.h"
#include "player/Tuning.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/CameraKick.h"
#include "player/input/InputControl.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/Identifiers.h"

namespace korvane {
namespace {

constexpr float kReloadFadeSeconds = 0.35f;
constexpr float kLowestRoundPitch = 0.95f;

const char* ViewClipOf(const WeaponBehavior& gun) {
    const auto slot = static_cast<AllGuns>(gun.weaponNumber);
    // The pistol test goes first, so a gun with the pistol sprint never gets a rifle clip,
    // whatever its slot.
    if (gun.PistolSprintAnim) return "CameraReloadPistol";
    return slot == AllGuns::AK47 || slot == AllGuns::M4 ? "CameraReloadAK47" : "CameraReloadMP5";
}

}  // namespace

// Covers the closing clip of a round-by-round reload, which plays on after the reloading flag is
// down. A magazine reload doesn't touch reloadLastStartTime.
bool WeaponBehavior::IsFinishingReload() const { return Time::Now() < reloadLastStartTime + reloadLastTime; }

bool WeaponBehavior::IsReloadInTheWay() const {
    if (!player->IronsightsComponent->reloading) return false;
    // A round-by-round reload gives way once two portions are in the gun: with bulletsToReload at
    // 1, one round still blocks and two don't. A magazine reload blocks until it ends.
    return !ReloadsByRounds() || bulletsLeft < 2 * bulletsToReload;
}

bool WeaponBehavior::CanReload() const {
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    return HasSceneSettled() && ammo > 0 && bulletsLeft < bulletsPerClip && HasCycled() && !walker.hideWeapon &&
           !player->IronsightsComponent->reloading && !player->PlayerWeaponsComponent->switching &&
           Time::Now() > startTime + readyTime;
}

void WeaponBehavior::ReadReloadRequest() {
    const InputControl& input = *player->InputComponent;
    if (input.reloadPress && !input.fireHold && CanReload()) Start("Reload", Reload());
}

void WeaponBehavior::ReloadWhenEmpty() {
    // Holding fire overrides the run, so an empty gun reloads even for a player who could be
    // running.
    const bool running = player->FPSWalkerComponent->canRun && !player->InputComponent->fireHold;
    if (bulletsLeft <= 0 && canShoot && !running && CanReload()) Start("Reload", Reload());
}

void WeaponBehavior::StopReload() {
    // Stopping the routine skips its last lines, so the flag has to be lowered here. The zoom that
    // Reload took away is not given back.
    StopRoutines("Reload");
    // The sound is cut only if a reload was under way, since otfx is not necessarily playing a
    // reload sound otherwise.
    if (std::exchange(player->IronsightsComponent->reloading, false)) player->PlayerWeaponsComponent->otherfx->Stop();
}

Routine WeaponBehavior::Reload() {
    // An aim control that is held brings the sights back by itself.
    const bool lastZoomState = std::exchange(player->zoomed, false) && !player->InputComponent->zoomHold;
    player->FPSWalkerComponent->cancelSprint = true;
    player->IronsightsComponent->reloading = true;
    EndBurst();

    if (ReloadsByRounds()) {
        co_await ReloadRounds();
    } else {
        co_await ReloadMagazine();
    }
    // After a round-by-round reload this happens as the closing clip starts, and IsFinishingReload
    // covers the time that is left.
    player->IronsightsComponent->reloading = false;
    if (lastZoomState && !player->InputComponent->zoomHold) player->zoomed = true;
}

Routine WeaponBehavior::ReloadMagazine() {
    PlayHandlingSound(reloadSnd, Time::Scale());
    player->CameraKickComponent->PlayClip(ViewClipOf(*this));
    PlayModelClip("Reload", reloadAnimSpeed, kReloadFadeSeconds);
    // The rounds change hands only after the wait, so a reload stopped before then leaves both
    // counts untouched.
    co_await Seconds(reloadTime);
    Load(bulletsPerClip);
}

Routine WeaponBehavior::ReloadRounds() {
    while (true) {
        // Each portion is loaded before its wait, so rounds already in stay in if the reload is
        // stopped. From 5 of 8 with bulletsToReload at 1, the gun holds 6 at once, then 7 and 8
        // after one wait each.
        Load(bulletsToReload);
        // Worked out after loading, so the final portion gets the closing sound and clip. The
        // equality is enough because Load never fills past bulletsPerClip.
        const bool last = bulletsLeft == bulletsPerClip || ammo == 0;
        const float pitch = Random::Decoration().Range(kLowestRoundPitch, 1.f) * Time::Scale();
        PlayHandlingSound(last ? reloadLastSnd : reloadSnd, pitch);
        player->CameraKickComponent->PlayClip("CameraReloadSingle");
        PlayModelClip("Reload", last ? 1 : shellRldAnimSpeed, kReloadFadeSeconds);
        if (last) break;
        co_await Seconds(reloadTime);
    }
    reloadLastStartTime = Time::Now();
}

void WeaponBehavior::Load(int rounds) {
    // The smallest of the request, the free space and the spare ammo. With 12 of 30 in the gun and
    // 10 spare, a full load moves 10 and leaves 22 and 0.
    const int moved = std::min({rounds, bulletsPerClip - bulletsLeft, ammo});
    bulletsLeft += moved;
    ammo -= moved;
}

}  // namespace korvane
