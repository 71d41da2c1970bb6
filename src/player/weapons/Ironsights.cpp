/*
 * Decides each frame whether the player is aiming and whether the scope is up, picks a goal for
 * the gun's position and the field of view, and eases both towards it. GunSway, PlayerWeapons and
 * others steer the gun through the public offsets, which enter the goal and are therefore smoothed
 * as well. Recoil is smoothed apart and added last. PlayerWeapons calls Hold when it draws a gun,
 * which restarts the motion from a set place.
 */
#include "player/weapons/Ironsights.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"
#include "player/MissionLink.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/CameraKick.h"
#include "player/hud/PlayerHud.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"
#include "state/SoundEffects.h"

namespace korvane {
namespace {

constexpr float kTapSeconds = 0.4f;
constexpr float kForever = 999;
constexpr float kDrawDepth = 0.3f;
constexpr float kSprintPoseFall = 0.75f;
constexpr float kRecoilSeconds = 0.1f;
constexpr float kRecoilSmoothTime = 0.25f;
constexpr float kSniperFovDiff = 10;
constexpr float kGunBobShare = 0.2f;  // of the view's bob
constexpr float kIdleSway = 0.0012f;

}  // namespace

KORVANE_RECORD(BobAmounts, FIELDS(horizontal, vertical, pitch, roll, yaw, speed));
KORVANE_COMPONENT(Ironsights, FIELDS(zoomMode, defaultFov, sprintFov, weaponCamFovDiff, horizontalGunPosAmt, gunup,
                                     sprintStrafeRoll, walkStrafeRoll, cameraIdleBob, cameraSwimBob, walkBob, crouchBob,
                                     proneBob, zoomBob, sprintBob, sightsUpSnd, sightsDownSnd, reloading, aiming));

void Ironsights::OnCreate() { player = Get<FPSPlayer>(); }

// With hold no press is short enough to be a tap, with toggle practically every press is, and with
// both the limit is 0.4 seconds.
float Ironsights::ZoomDelay() const {
    return zoomMode == zoomType::hold ? 0 : zoomMode == zoomType::toggle ? kForever : kTapSeconds;
}

// Aiming outranks stance, and stance outranks running: a crouched player who aims gets zoomBob.
const BobAmounts& Ironsights::CurrentBob() const {
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    if (aiming) return zoomBob;
    if (walker.prone) return proneBob;
    if (walker.crouched) return crouchBob;
    return walker.canRun ? sprintBob : walkBob;
}

void Ironsights::Hold(WeaponBehavior& gun, bool rises) {
    // Ends the lowering that SelectWeapon began. Left in place, it would keep the new gun down at
    // the hip.
    switchMove = 0;
    newPos = HipPosition(gun) - kUp * (rises ? kDrawDepth : 0);
    posVelocity = {};
    // Set directly, without smoothing. A rising gun starts 0.3 below the hip and Approach then
    // brings it up, with the old gun's velocity cleared so that it does not carry over.
    gun.Object().SetLocalPosition(newPos);
}

void Ironsights::OnFrame() {
    if (!MissionLink::HasBegun() || Time::Delta() == 0) return;
    WeaponBehavior& gun = player->Weapon();
    // The order matters: SetScoped and the choice of goal read the aiming flag set here, and
    // AimedGoal reads the scoped flag.
    SetAiming(CanAim(gun));
    SetScoped(aiming && GameState::GetInstance().CurrentWeaponIsSniper());
    Approach(aiming ? AimedGoal(gun) : HipGoal(gun), gun);
}

bool Ironsights::CanAim(const WeaponBehavior& gun) const {
    // A gun counts as drawn only once its own readyTime has passed since the switch began.
    const bool drawn = Time::Now() > player->PlayerWeaponsComponent->switchTime + gun.readyTime;
    return player->zoomed && player->IsAlive() && drawn && !reloading && gun.IsFirearm() && !gun.IsLowered() &&
           !gun.IsFinishingReload();
}

bool Ironsights::IsInSprintPose() const {
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    return walker.canRun && walker.fallingDistance < kSprintPoseFall && !player->zoomed && !reloading;
}

Vec3 Ironsights::HipPosition(const WeaponBehavior& gun) const {
    return gun.weaponUnzoomPosition + kRight * horizontalGunPosAmt;
}

Vec3 Ironsights::BobOffset() const {
    const CameraKick& camera = *player->CameraKickComponent;
    const float lift = camera.dampOriginY - player->FPSWalkerComponent->midPos;
    // The gun moves against the view's vertical bob. A view 0.1 to the side and 0.05 up gives 0.02
    // and -0.01.
    return Vec3(camera.dampOriginX, -lift, 0) * kGunBobShare;
}

Ironsights::Goal Ironsights::AimedGoal(const WeaponBehavior& gun) const {
    constexpr float kSteadiness = 0.15f;
    // Aiming keeps 0.15 of the gun's bob, which is 0.03 of the view's. The switchMove and
    // climbMove offsets are left out here and count only at the hip.
    const Vec3 position = gun.weaponZoomPosition + BobOffset() * kSteadiness + Vec3(side, raise + jumpAmt, 0);
    const float fov = scoped && player->hud ? player->hud->ScopeFieldOfView() : gun.zoomFOV;
    return {.position = position, .fov = fov, .fovTime = 0.09f, .sideTime = 0.09f, .depthTime = 0.15f};
}

Ironsights::Goal Ironsights::HipGoal(const WeaponBehavior& gun) const {
    // The vertical wave runs at twice the sideways rate, so the idle gun traces a flat figure of
    // eight.
    const Vec3 idle = Vec3(std::sin(Time::Now() * 0.7f), std::sin(Time::Now() * 1.4f), 0) * kIdleSway;
    Vec3 position = HipPosition(gun) + BobOffset() + idle + Vec3(side, raise + switchMove + climbMove + jumpAmt, 0);
    const bool sprinting = IsInSprintPose();
    // Only a lowered gun takes the sprint position, and its bob is then three times the usual,
    // while the wider view applies to any sprint pose.
    if (sprinting && gun.IsLowered()) position += Vec3(gun.weaponSprintPosition, 0) + kUp * gunup + BobOffset() * 2.f;
    return {.position = position,
            .fov = sprinting ? sprintFov : defaultFov,
            .fovTime = 0.18f,
            .sideTime = player->PlayerWeaponsComponent->switching ? 0.2f : 0.18f,
            .depthTime = 0.1f};
}

void Ironsights::SetAiming(bool on) {
    player->FPSWalkerComponent->zoomSpeed = on;
    // The sound plays only when the state changes, though this runs every frame.
    if (std::exchange(aiming, on) != on) PlayEffect(on ? sightsUpSnd : sightsDownSnd);
}

void Ironsights::SetScoped(bool on) {
    if (std::exchange(scoped, on) == on) return;
    // The weapon camera is off while the scope is up, so the gun is not drawn over it.
    player->weaponCamera->SetActive(!on);
    if (player->hud) player->hud->ShowScope(on);
}

// Leaves the aiming flag alone, so the next running frame that still aims a sniper rifle raises
// the scope again.
void Ironsights::LowerScope() { SetScoped(false); }

void Ironsights::Approach(const Goal& goal, WeaponBehavior& gun) {
    const float step = Time::Delta();
    newPos.x = SmoothDamp(newPos.x, goal.position.x, posVelocity.x, goal.sideTime, step);
    newPos.y = SmoothDamp(newPos.y, goal.position.y, posVelocity.y, goal.sideTime, step);
    newPos.z = SmoothDamp(newPos.z, goal.position.z, posVelocity.z, goal.depthTime, step);

    const float kickBack = player->zoomed ? gun.kickBackAmtZoom : gun.kickBackAmtUnzoom;
    // The pull lasts 0.1 seconds but is smoothed over 0.25, so one shot from rest moves the gun
    // only part of the way.
    const float zPosRecNext = Time::Now() < gun.shootStartTime + kRecoilSeconds ? kickBack : 0;
    zPosRec = SmoothDamp(zPosRec, zPosRecNext, recoilVelocity, kRecoilSmoothTime, step);
    // Recoil is added to the result and not to newPos, or the smoothing would take it for the
    // gun's own position.
    gun.Object().SetLocalPosition(newPos + kForward * zPosRec);

    float& fov = player->mainCamTransform->Get<Camera>()->fieldOfView;
    fov = SmoothDamp(fov, goal.fov, fovVelocity, goal.fovTime, step);
    // Coming out of a scope, the gun is not blown up with the view.
    const float narrowing = GameState::GetInstance().CurrentWeaponIsSniper() ? kSniperFovDiff : weaponCamFovDiff;
    // With a view of 20, a zoomFOV of 55 and a sniper rifle this gives 55 - 10 = 45, where the
    // view alone would give 10.
    player->weaponCamera->Get<Camera>()->fieldOfView = std::max(fov, gun.zoomFOV) - narrowing;
}

}  // namespace korvane
