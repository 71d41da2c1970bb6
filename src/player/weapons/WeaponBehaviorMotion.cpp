/*
 * Moves and shakes the held weapon and works out when it may fire. One sprint clip serves for
 * holstering, drawing and sprinting: played forwards it lowers the gun, backwards it raises it,
 * and IsLowered reads the gun's position from the clip's time. UpdateRaising turns the walker's
 * state into canShoot, and UpdateSprintPose reads canShoot to choose the clip's direction, so the
 * pose follows the permission to fire. The flash, barrel smoke and kick are the visible side of a
 * shot and take their strength from the gun's settings and the player's stance.
 */
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Random.h"
#include "player/Tuning.h"
#include "player/body/FPSPlayer.h"
#include "player/input/InputControl.h"
#include "player/input/SmoothMouseLook.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/movement/JoystickEvent.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/MuzzleEffects.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace korvane {
namespace {

constexpr float kLoweredFrom = 0.35f;  // of the sprint clip
constexpr float kSwitchClipSpeed = 1.5f;
constexpr float kRifleSprintClipSpeed = 2;
constexpr float kPistolSprintClipSpeed = 4;
constexpr float kAngleSmoothTime = 0.14f;
constexpr float kSprintFall = 0.75f;
constexpr float kGunClimbLowering = -0.4f;
constexpr float kBladeClimbLowering = -1.4f;

constexpr float kHipKick = 1.75f;
constexpr float kCreepingKick = 2.75f;
constexpr float kKickShare = 0.1f;

constexpr float kAimedFlashShare = 0.4f;  // the narrower view magnifies it, and it would hide the target
constexpr float kSmokeDelay = 0.25f;
constexpr float kSmokeSeconds = 0.5f;

}  // namespace

std::string_view WeaponBehavior::SprintClip() const { return PistolSprintAnim ? "PistolSprinting" : "RifleSprinting"; }

// Holds in both directions, because time 0 is the raised end of the clip and 1 the lowered end. A
// gun on its way up thus counts as lowered until it has come back below 0.35.
bool WeaponBehavior::IsLowered() const { return sprintClips->State(SprintClip()).NormalisedTime() >= kLoweredFrom; }

void WeaponBehavior::PlaySprintClip(float speed) {
    // The sign of the speed is the direction, and sprintAnimState remembers it so that
    // UpdateSprintPose can tell whether the wanted pose is already under way.
    sprintAnimState = speed > 0;
    sprintClips->State(SprintClip()).speed = speed;
    sprintClips->CrossFade(SprintClip(), 0);
}

void WeaponBehavior::BeginHolster() {
    // Has to come before StopReload, which clears the reloading flag tested here.
    if (player->IronsightsComponent->reloading) PlayModelClip("Neutral", kSwitchClipSpeed, 0.2f);
    StopReload();
    PlaySprintClip(kSwitchClipSpeed);
}

void WeaponBehavior::BeginDraw() {
    const bool running = player->FPSWalkerComponent->canRun && !unarmed;
    // A player who is able to run draws the gun into the lowered pose. Otherwise, or when unarmed,
    // the clip runs backwards towards the raised pose.
    PlaySprintClip(running ? kSwitchClipSpeed : -kSwitchClipSpeed);
    // An armed draw in a settled scene starts from the lowered end, so a backward clip has its
    // whole length to raise the gun. In the other cases the clip starts at the raised end.
    sprintClips->State(SprintClip()).SetNormalisedTime(HasSceneSettled() && !unarmed ? 1 : 0);
    // The velocity goes with the angles, or the smoothing would carry the swing from before the
    // draw into the new one.
    gunAngles = gunAngleVel = {};
}

void WeaponBehavior::UpdateGunAngles() {
    // SmoothDamp keeps its speed in gunAngleVel from one call to the next, so that field must not
    // be cleared while the gun is still turning.
    gunAngles = SmoothDamp(gunAngles, gunAnglesTarget, gunAngleVel, kAngleSmoothTime, Time::Delta());
    Object().SetLocalEulerAngles(gunAngles);
}

void WeaponBehavior::UpdateRaising() {
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    Ironsights& sights = *player->IronsightsComponent;
    // Both flags are needed: a weapon that is hidden but not lowered for a climb goes on to the
    // checks below and may shoot.
    const bool stowed = walker.hideWeapon && walker.lowerGunForClimb;
    sights.climbMove = !stowed ? 0 : IsMelee() ? kBladeClimbLowering : kGunClimbLowering;

    // Holding fire ends the dash for the gun's purposes, so it can come up while the walker still
    // sprints. It has no such effect when prone.
    const bool dashing = walker.IsSprinting() && !walker.crouched && !player->InputComponent->fireHold;
    const bool carriedLow = (dashing || walker.prone) && !walker.hideWeapon && !sights.reloading && !player->zoomed &&
                            (walker.grounded || !walker.jumping) && walker.fallingDistance <= kSprintFall;
    if (stowed || (carriedLow && walker.moving)) {
        canShoot = sprintState = false;
        return;
    }
    // Stamps recoveryTime only on the change from lowered to raised. Later calls find sprintState
    // already true and leave the time alone.
    if (!std::exchange(sprintState, true)) recoveryTime = Time::Now();
    // Here carriedLow means that the player stands still, since a moving one has returned above.
    // If none of the three conditions holds, canShoot is left as it was.
    if (carriedLow || walker.hideWeapon || *JoystickEvent::joystickended) canShoot = true;
}

void WeaponBehavior::UpdateSprintPose() {
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    PlayerWeapons& weapons = *player->PlayerWeaponsComponent;
    const bool lowered = !canShoot && walker.moving && !walker.hideWeapon && !walker.crouched && !walker.cancelSprint &&
                         !player->IronsightsComponent->reloading;
    // While switchMove is not zero the sprint clip belongs to the weapon switch, and starting it
    // here would cut into the holster or draw.
    const bool beingPutAway = player->IronsightsComponent->switchMove != 0;
    // The clip is started only when the direction changes. Starting it on each call would fade it
    // in again and again.
    if (lowered == sprintAnimState || beingPutAway) return;

    weapons.sprintSwitchTime = Time::Now();
    const float speed = PistolSprintAnim ? kPistolSprintClipSpeed : kRifleSprintClipSpeed;
    PlaySprintClip(lowered ? speed : -speed);
}

void WeaponBehavior::ResetSprintShootVariables() { sprintingAndShooting = shootInSprint = false; }

void WeaponBehavior::ShootInSprintAfter(float sec) {
    // The order of the two tests matters: the mark is set only during a sprint, and once it is set
    // further calls start no second wait.
    if (!isSprinting || std::exchange(sprintingAndShooting, true)) return;
    // The mark is read when the wait ends rather than when it begins, so a reset that still stands
    // by then keeps shootInSprint false.
    CallAfter(sec, [this] { shootInSprint = sprintingAndShooting; });
}

void WeaponBehavior::MuzzFlash() {
    if (muzzleFlashSize <= 0) return;
    // The projectile count is tested first, so a semi-automatic gun that fires several projectiles
    // gets 2 and not 3.5.
    const float muzzleFlashReduction = projectileCount > 1 ? 2 : semiAuto ? 3.5f : 6.5f;
    const bool submerged = player->FPSWalkerComponent->holdingBreath;
    const Color color = submerged ? player->PlayerWeaponsComponent->waterMuzzleFlashColor : kWhite;
    const float size = muzzleFlashSize * (player->IronsightsComponent->aiming ? kAimedFlashShare : 1);
    muzzleEffects->Flash(*muzzle, size, muzzleFlashReduction, color);
    if (!submerged) muzzleEffects->LightAndSmoke();
}

void WeaponBehavior::UpdateBarrelSmoke() {
    if (!useBarrelSmoke || muzzleFlashSize <= 0 || player->FPSWalkerComponent->holdingBreath) return;
    // A burst of at least barrelSmokeShots opens a window from 0.25 to 0.75 seconds after
    // shootStartTime. Shorter bursts leave the previous window as it is.
    if (bulletsJustFired >= barrelSmokeShots) barrelSmokeTime = shootStartTime + kSmokeDelay;
    const float smoking = Time::Now() - barrelSmokeTime;
    // With an empty gun a held trigger doesn't count as firing, so the barrel can smoke while the
    // player still presses.
    const bool firing = player->InputComponent->fireHold && canShoot && bulletsLeft > 0;
    if (smoking > 0 && smoking < kSmokeSeconds && !firing) muzzleEffects->EmitBarrelSmoke();
}

void WeaponBehavior::WeaponKick() {
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    // Zoomed or prone gives the steadiest hold. Creeping in a crouch kicks hardest, while
    // crouching still is no steadier than standing.
    const float looseness = player->zoomed || walker.prone     ? 1
                            : walker.crouched && walker.moving ? kCreepingKick
                                                               : kHipKick;
    // The sideways kick is as likely to go left as right, but the upward one keeps its sign. From
    // the hip, with a kickUp of 1, up lies between 2.625 and 3.5, and a tenth of that turns the
    // camera.
    const float side = Random::Range(-2.f, 2.f) * kickSide * looseness;
    const float up = Random::Range(1.5f, 2.f) * kickUp * looseness;
    SceneObject& view = *player->mainCamTransform;
    view.Rotate(Euler(-up * kKickShare, -side * kKickShare, 0));

    const auto look = view.Parent()->Get<SmoothMouseLook>();
    // The camera has been kicked by now. What follows is the lasting climb, which goes to the
    // mouse look on the camera's parent.
    if (!useViewClimb || !look) return;
    // FireOneShot counts the bullet before it calls WeaponKick, so with shotsBeforeRecoil at 3 the
    // fourth bullet of a burst is the first to climb faster.
    const float growth = useRecoilIncrease && bulletsJustFired > shotsBeforeRecoil ? aimDirRecoilIncrease : 1;
    look->recoilY += up * 0.125f * viewClimbUp * growth;
    // viewClimbRight is a steady drift to one side, and the random part wavers around it.
    look->recoilX += (viewClimbRight + side * 0.25f * viewClimbSide) * growth;
}

}  // namespace korvane
