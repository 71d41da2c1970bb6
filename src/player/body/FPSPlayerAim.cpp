/*
 * Turns the zoom and use buttons into aiming, crosshair state and use messages. UpdateZoom runs
 * per frame and sets zoomed and the time that zooming stopped; the physics-step methods read both
 * to hide or return the crosshair, then pass the result to the HUD. The use ray works on its own
 * latch.
 */
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "player/body/FPSPlayer.h"
#include "player/hud/PlayerHud.h"
#include "player/input/InputControl.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/Tags.h"

namespace korvane {
namespace {

constexpr float kHipTilt = -5;
constexpr float kTiltRate = 11;
constexpr float kCrosshairReturnSeconds = 0.2f;
constexpr float kUseReach = 2.1f;
constexpr float kUseAfterSprintSeconds = 0.4f;

// Visits the object and its ancestors up to the root, so a collider on a child still reaches a
// listener higher up.
void SendUpwards(SceneObject& object, std::string_view message) {
    for (Ref<SceneObject> listener = object; listener; listener = listener->Parent()) listener->Send(message);
}

}  // namespace

// Once a frame rather than once a physics step, which a quick tap can fall between.
void FPSPlayer::UpdateZoom() {
    FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const Ironsights& sights = *IronsightsComponent;
    const bool held =
        InputComponent->zoomHold && Weapon().canZoom && !sights.reloading && !walker.IsCrawling() && !walker.hideWeapon;
    // The delay is scaled with time, so it feels equally long in slow motion: 0.2 s at scale 0.1
    // becomes 0.02 s of game time. Crawling is tested again because it must end a zoom that the
    // latch would keep.
    zoomed = zoomLatch.Update(zoomed, held, Time::Now(), sights.ZoomDelay() * Time::Scale()) && !walker.IsCrawling();
    if (held && zoomed) walker.cancelSprint = true;
    if (wasZoomed && !zoomed) zoomStopTime = Time::Now();
    wasZoomed = zoomed;

    const Quat tilt = Euler(0, 0, zoomed ? 0 : kHipTilt);
    weaponCamera->SetLocalRotation(Slerp(weaponCamera->LocalRotation(), tilt, kTiltRate * Time::Delta()));
}

// Between the two branches, as in the first 0.2 s after zooming, the state stays as it was, so the
// crosshair does not flash back at once.
void FPSPlayer::UpdateCrosshairVisibility() {
    const WeaponBehavior& gun = Weapon();
    if (IronsightsComponent->reloading || zoomed) {
        if (gun.IsFirearm()) crosshairVisibleState = false;
    } else if (!gun.IsFinishingReload() && Time::Now() > zoomStopTime + kCrosshairReturnSeconds) {
        crosshairVisibleState = true;
    }
}

void FPSPlayer::UpdateTargetLock() {
    const WeaponBehavior& gun = Weapon();
    const bool wanted = crosshairEnabled && gun.showAimingCrosshair;
    // Does not depend on crosshairVisibleState, so the lock also works while aiming hides the
    // crosshair.
    autofireTargetLocked = wanted && gun.targetlock && kAutoFire.Get() == 1 && GameState::GetInstance().AutoFireValid();
    if (hud) hud->UpdateCrosshair(wanted && crosshairVisibleState && IsAlive(), gun.targetlock, gun.aimDistance);
}

// The latch closes only on a usable hit. Until then a held button casts again at each step, so the
// player can sweep onto an item, but one hold uses one item.
void FPSPlayer::UpdateUseRay() {
    if (!InputComponent->useHold) {
        useLatched = false;
        return;
    }
    FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool handsBusy = IronsightsComponent->reloading || Weapon().IsFinishingReload() ||
                           PlayerWeaponsComponent->switching || walker.holdingObject;
    const bool running = walker.canRun || Time::Now() < walker.sprintStopTime + kUseAfterSprintSeconds;
    if (useLatched || handsBusy || running) return;

    const float reach = walker.playerHeightMod + kUseReach;
    const auto hit = Physics::Raycast(mainCamTransform->Position(), mainCamTransform->Forward(), reach, rayMask);
    if (!hit || !hit->collider->Object().HasTag(Tags::kUsable)) return;
    SendUpwards(hit->collider->Object(), "PickUpItem");
    SendUpwards(hit->collider->Object(), "ActivateObject");
    walker.cancelSprint = true;
    useLatched = true;
}

}  // namespace korvane
