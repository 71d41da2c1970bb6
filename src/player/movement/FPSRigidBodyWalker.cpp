/*
 * Moves the player's body: it probes the ground, tracks falls, breath and stance, and starts
 * jumps. The physics step runs its parts in a fixed order, with the ground probe ahead of the fall
 * tracking that reads `grounded`. The frame step stands the body up and handles jumps, using the
 * `grounded` and `landStartTime` that physics left. Contacts add which platform carries the body
 * and whether it is creeping up a slope. Heights are reckoned from `Position()`, the middle of the
 * capsule.
 */
#include "player/movement/FPSRigidBodyWalker.h"

#include "platform/core/Time.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Registration.h"
#include "player/MissionLink.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/CameraKick.h"
#include "player/input/InputControl.h"
#include "player/input/SmoothMouseLook.h"
#include "player/movement/Footsteps.h"
#include "state/Layers.h"

namespace korvane {
namespace {

constexpr float kBaseHeight = 2;
constexpr float kBaseStandingHeight = 2.2f;
constexpr float kEyeShare = 0.42f;  // of the standing height, above the middle
constexpr float kCrouchAllowance = 1.25f;
constexpr float kProneShrink = 1.15f;
constexpr float kProbeShare = 0.9f;  // probes are thinner than the body, so that they do not start in a wall
constexpr float kGroundGap = 0.2f;
constexpr float kGroundRayShare = 1.3f;
constexpr float kPlatformSlope = 70;
constexpr float kMovingInput = 0.15f;
constexpr float kLeanColliderFrom = 0.1f;
constexpr float kLeanSettleSeconds = 0.2f;

constexpr float kShortestJumpSeconds = 0.05f;
constexpr float kHardLandingHeight = 2;
constexpr float kLadderJumpDelay = 0.25f;
constexpr float kStruggleShare = 1 / 1.5f;  // of the breath
constexpr float kDrownPeriod = 1.75f;

}  // namespace

KORVANE_COMPONENT(FPSRigidBodyWalker,
                  FIELDS(mainObj, CameraObj, leanObj, clipMask, playerHeightMod, walkSpeed, sprintSpeed, swimSpeed,
                         climbSpeed, InputLerpSpeed, maxVelocityChange, diagonalStrafeAmt, backwardSpeedPercentage,
                         strafeSpeedPercentage, crouchSpeedPercentage, proneSpeedPercentage, zoomSpeedPercentage,
                         slopeLimit, limitedSprint, sprintRegenWait, staminaForSprint, sprintRegenTime, jumpSpeed,
                         gravity, antiBunnyHopFactor, fallDamageThreshold, fallDamageMultiplier, holdBreathDuration,
                         drownDamage, crouchHeightPercentage, proneCamHeight, camDampSpeed, lowerGunForClimb,
                         lowerGunForSwim, lowerGunForHold, inputX, inputY, moving, sprintActive, cancelSprint, canRun,
                         staminaForSprintAmt, grounded, jumping, fallingDistance, climbing, holdingObject, hideWeapon,
                         inWater, swimming, holdingBreath, drowning),
                  OPERATIONS(CalculateFallingDamage));

void FPSRigidBodyWalker::OnCreate() {
    player = Get<FPSPlayer>();
    FootstepsComponent = Get<Footsteps>();
    body = Get<RigidBody>();
    body->freezeRotation = body->useGravity = true;
    body->slopeLimit = slopeLimit;

    const float height = kBaseHeight + playerHeightMod;
    capsule = Get<CapsuleCollider>();
    leanCol = leanObj->Get<CapsuleCollider>();
    // With `playerHeightMod` 0 the radius is 2 / 4 = 0.5, the standing height 2.2, and the eyes
    // sit 2.2 * 0.42 = 0.924 above the middle.
    capsule->radius = leanCol->radius = height / 4;
    capsule->height = standingCapsuleheight = kBaseStandingHeight + playerHeightMod;
    capsule->Refresh();
    midPos = standingCamHeight = standingCapsuleheight * kEyeShare;
    // A taller body jumps higher: a mod of 0.5 makes the height 2.5 and divides by 0.8, a quarter
    // more. This rewrites the field, so it must run only once.
    jumpSpeed /= 1 - playerHeightMod / height;
    staminaForSprintAmt = staminaForSprint;
}

bool FPSRigidBodyWalker::IsRiding() const { return Object().Parent() && Object().Parent() != mainObj; }

float FPSRigidBodyWalker::Radius() const { return capsule->radius; }

void FPSRigidBodyWalker::OnFrame() {
    if (MissionLink::IsWalkingForbidden() || !MissionLink::HasBegun() || MissionLink::HasFailed() ||
        MissionLink::IsOfferBlocking()) {
        return;
    }
    StandUpIfFree();
    moving = std::abs(inputY) > kMovingInput || std::abs(inputX) > kMovingInput;
    if (Time::Delta() > 0) UpdateJump();
}

void FPSRigidBodyWalker::OnPhysicsStep() {
    if (!MissionLink::HasBegun()) return;
    if (!player->IsAlive()) {
        if (const auto look = CameraObj->Get<SmoothMouseLook>()) look->SetEnabled(false);
        return;
    }
    hideWeapon =
        (holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) || (holdingObject && lowerGunForHold);
    ProbeGround();
    UpdateFall();
    UpdateBreath();
    UpdateSprint();
    UpdateStamina();
    UpdateStance();
    // Takes the yaw alone, so looking up or down does not tip the capsule.
    Object().SetRotation(Euler(0, YawOf(CameraObj->Forward()), 0));
    ReadInputs();
    UpdateSpeed();
    Drive();
    ApplyGravity();
}

void FPSRigidBodyWalker::StandUpIfFree() {
    if (!crouched && !prone) return;
    const Vec3 feet = Position() - kUp * (capsule->height / 2);
    const Vec3 head = feet + kUp * (standingCapsuleheight - Radius());
    // Tests the room that the upright body would fill above the present feet. With radius 0.5 and
    // height 2.2 the sphere centres run from 0.5 to 1.7; the probe radius of 0.45 keeps 0.05 clear
    // of the floor, which could otherwise count as an obstacle.
    if (!Physics::CheckCapsule(feet + kUp * Radius(), head, Radius() * kProbeShare, clipMask)) crouched = prone = false;
}

void FPSRigidBodyWalker::UpdateStance() {
    const float crouchingHeight = standingCapsuleheight * crouchHeightPercentage * kCrouchAllowance;
    // Prone wins over crouched. With `crouchHeightPercentage` 0.5 and a standing height of 2.2,
    // crouching gives 2.2 * 0.5 * 1.25 = 1.375 and prone 1.375 / 1.15, about 1.2.
    const float height = prone ? crouchingHeight / kProneShrink : crouched ? crouchingHeight : standingCapsuleheight;
    midPos = prone ? proneCamHeight : standingCamHeight * (crouched ? crouchHeightPercentage : 1);
    if (std::exchange(capsule->height, height) != height) capsule->Refresh();

    leanPos = SmoothDamp(leanPos, leanAmt, leanVel, kLeanSettleSeconds, Time::Delta());
    leanCol->SetEnabled(std::abs(leanAmt) > kLeanColliderFrom);
}

void FPSRigidBodyWalker::UpdateJump() {
    const InputControl& input = *player->InputComponent;
    const float now = Time::Now();
    const bool rested = now > landStartTime + antiBunnyHopFactor;
    // `jumpBtn` arms the next jump. The landing of a jump and `LeaveLadder` clear it, and it comes
    // back only after `antiBunnyHopFactor` seconds of rest.
    if (rested && !input.jumpHold) jumpBtn = true;
    if (!grounded) return;

    if (jumping) {
        // The probe can still find ground just after take-off, so for 0.05 seconds being grounded
        // is not taken as a landing.
        if (now < jumpTimer + kShortestJumpSeconds) return;
        player->CameraKickComponent->PlayClip("CameraLand");
        jumping = jumpBtn = false;
        return;
    }
    const bool upright = !crouched && !prone && !belowWater && !climbing;
    const bool footing = canWaterJump && (inWater || !IsTooSteep());
    if (!input.jumpPress || !jumpBtn || !rested || player->zoomed || !upright || !footing) return;

    jumping = true;
    jumpTimer = now;
    player->CameraKickComponent->PlayClip("CameraJump");
    // Keeps the horizontal speed and replaces the vertical one. The root makes `jumpSpeed` a
    // height to reach against `gravity`: 1.25 with a gravity of 10 gives a speed of 5, and 5 * 5 /
    // 20 is 1.25 again.
    body->SetVelocity(Horizontal(body->Velocity()) + kUp * std::sqrt(2 * jumpSpeed * gravity));
}

void FPSRigidBodyWalker::UpdateFall() {
    const float height = Position().y;
    if (!grounded) {
        if (!std::exchange(falling, true)) {
            airTime = Time::Now();
            // The fall counts from where the ground was lost, not from the top of a jump, so
            // `fallingDistance` is negative while the body is above that level.
            fallStartLevel = height;
        }
        fallingDistance = fallStartLevel - height;
        return;
    }
    if (!std::exchange(falling, false)) return;

    const float fall = fallStartLevel - height;
    fallingDistance = 0;
    landStartTime = Time::Now();
    if (fall > kHardLandingHeight) player->CameraKickComponent->PlayClip("CameraLand");
    if (fall > fallDamageThreshold && !inWater) CalculateFallingDamage(fall);
}

void FPSRigidBodyWalker::CalculateFallingDamage(float fallDistance) {
    // The whole fall is charged, as the threshold is not subtracted: with a multiplier of 2, a
    // fall of 6 costs 12.
    if (fallDamageMultiplier > 0) player->ApplyDamage(fallDistance * fallDamageMultiplier, true);
}

void FPSRigidBodyWalker::LeaveLadder() {
    climbing = noClimbingSfx = jumpBtn = false;
    // Set ahead of the clock, so a jump has to wait 0.25 seconds plus `antiBunnyHopFactor`.
    landStartTime = Time::Now() + kLadderJumpDelay;
}

void FPSRigidBodyWalker::UpdateBreath() {
    const float held = holdingBreath ? Time::Now() - diveStartTime : 0;
    // With a breath of 15 seconds this turns true just after 10. Damage starts past 15 and then
    // comes at most once in 1.75 seconds.
    drowning = held > holdBreathDuration * kStruggleShare;
    if (held <= holdBreathDuration || Time::Now() < drownStartTime + kDrownPeriod) return;
    drownStartTime = Time::Now();
    player->ApplyDamage(drownDamage, false);
}

void FPSRigidBodyWalker::ProbeGround() {
    const float probeRadius = Radius() * kProbeShare;
    const float toFeet = capsule->height / 2 - probeRadius;
    const bool strappedIn = body->isKinematic || body->freezePosition;
    // A body held in place counts as grounded, so no fall builds up. For a capsule 2.2 high the
    // 0.45 sphere travels 0.65 + 0.2, which puts its underside 0.2 below the feet.
    grounded = swimming || climbing || strappedIn ||
               Physics::SphereCast(Position(), probeRadius, -kUp, toFeet + kGroundGap, clipMask);

    const float reach = capsule->height * kGroundRayShare;
    const auto ground = Physics::Raycast(Position(), -kUp, reach, clipMask);
    rayTooSteep = false;
    if (!ground) return;
    FootstepsComponent->materialType = ground->collider->Object().Tag();
    if (inWater || Angle(ground->normal, kUp) <= slopeLimit) return;

    // The way down a steep slope stays open.
    const Vec3 ahead = Position() + Normalized(Horizontal(body->Velocity())) * Radius();
    const auto next = Physics::Raycast(ahead, -kUp, reach, clipMask);
    // Ground one radius further along the movement that is level or higher means the body is
    // heading up or across the slope.
    rayTooSteep = next && next->point.y >= ground->point.y;
}

bool FPSRigidBodyWalker::IsBlockedAhead() const {
    // From the knee up, so that a step is no obstacle.
    const Vec3 toCap = kUp * (capsule->height / 2 - Radius());
    const Vec3 knee = Position() - toCap + kUp * body->stepHeight;
    const auto hit =
        Physics::CapsuleCast(knee, Position() + toCap, Radius() * kProbeShare, Forward(), Radius() / 2, clipMask);
    // An obstacle with a rigid body of its own does not count as blocking.
    return hit && !hit->collider->Body();
}

void FPSRigidBodyWalker::OnContactStay(const Contact& contact) {
    SceneObject& other = contact.other.Object();
    const float sole = Position().y - capsule->height / 2;
    for (const ContactPoint& touch : contact.points) {
        // Only touches on the capsule's lower round end count as ground; higher ones are passed
        // over.
        if (touch.point.y >= sole + Radius()) continue;
        const float slope = Angle(touch.normal, kUp);
        if (other.Layer() == Layers::kMovingPlatforms && slope < kPlatformSlope && !IsRiding()) {
            Object().SetParent(other);
        }
        lowpos = std::min(lowpos, touch.point.y);
        // `lowpos` holds the lowest touch since a contact last ended, so this measures how far the
        // body has crept up. With a lowest touch at 1.0, a slope over the limit becomes too steep
        // once the sole is above 1.2.
        capsuleTooSteep = slope > slopeLimit && !inWater && lowpos < sole - kGroundGap;
    }
}

void FPSRigidBodyWalker::OnContactExit(const Contact& contact) {
    SceneObject& other = contact.other.Object();
    // Only the platform that carries the body gives it back to `mainObj`; leaving another one
    // changes no parent.
    if (other.Layer() == Layers::kMovingPlatforms && Object().Parent() == Ref(other)) Object().SetParent(mainObj);
    capsuleTooSteep = false;
    lowpos = kInfinity;
}

}  // namespace korvane
