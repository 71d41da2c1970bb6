/*
 * Turns the player's input into motion of the physics body. Smoothed axes, the sprint decision,
 * stamina, a base speed and slowdown factors are kept in the walker's fields, and `Drive` combines
 * them into a horizontal velocity change. `UpdateStamina` relies on the `cancelSprint` that
 * `UpdateSprint` leaves, and `UpdateSpeed` on the `canRun` that `UpdateStamina` sets. Height is
 * the business of `ApplyGravity`, apart from the slide that `Drive` adds on steep ground.
 */
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "player/body/FPSPlayer.h"
#include "player/input/InputControl.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/WeaponBehavior.h"

namespace korvane {
namespace {

constexpr float kSwimInputRate = 3;
constexpr float kBlockedInputRate = 128;
constexpr float kBlockedAirSeconds = 0.5f;
constexpr float kAirControlSeconds = 0.3f;
constexpr float kSpeedUp = 12;
constexpr float kSlowDown = 16;
constexpr float kDiagonalInput = 0.5f;
constexpr float kClimbInput = 0.1f;
constexpr float kSlideSpeedChange = 2;
constexpr float kPlungeSpeed = 6;
constexpr float kPlungeSeconds = 0.2f;

}  // namespace

void FPSRigidBodyWalker::ReadInputs() {
    const InputControl& input = *player->InputComponent;
    const float rate = swimming ? kSwimInputRate : InputLerpSpeed;
    inputX = input.moveX;
    inputXSmoothed = Lerp(inputXSmoothed, inputX, rate * Time::Delta());

    // Walls count on the ground and in the first half second of air. On a ladder the check is off,
    // so that a surface ahead does not cancel the forward input.
    const bool feelsWalls = !climbing && (grounded || Time::Now() < airTime + kBlockedAirSeconds);
    if ((IsSprinting() || input.moveY > 0) && feelsWalls && IsBlockedAhead()) {
        // The blocked rate is far above the normal one, so the forward input collapses instead of
        // fading while the body presses on.
        inputYSmoothed = Lerp(inputYSmoothed, 0, kBlockedInputRate * Time::Delta());
    } else {
        // A sprint sets full forward input at once, however far the stick is pushed.
        inputYSmoothed = IsSprinting() ? 1 : Lerp(inputYSmoothed, input.moveY, rate * Time::Delta());
    }
}

bool FPSRigidBodyWalker::MustEndSprint() const {
    const InputControl& input = *player->InputComponent;
    const bool notForward = inputY < 0 || (inputY == 0 && inputX != 0);
    const bool spent = limitedSprint && staminaForSprintAmt <= 0;
    if (notForward || jumping || swimming || climbing || spent) return true;
    if (input.fireHold && player->zoomed) return true;
    // While fire is held, neither the reload nor the aim button ends the sprint; only a view that
    // is already zoomed does, in the check above.
    return !input.fireHold && (input.reloadPress || (input.zoomHold && player->Weapon().canZoom));
}

// A stick that stays pushed asks for the sprint anew in every frame. So that it does not undo the aim or the reload
// that ended it, a cancelled sprint waits for those to end.
void FPSRigidBodyWalker::UpdateSprint() {
    if (player->autofireTargetLocked) staminaForSprintAmt = 0;
    const bool stillBusy = cancelSprint && sprintActive && (player->zoomed || player->IronsightsComponent->reloading);
    cancelSprint = MustEndSprint() || player->autofireTargetLocked || stillBusy;
}

void FPSRigidBodyWalker::UpdateStamina() {
    // A run must begin on the ground but outlasts stepping off an edge, since the old `canRun`
    // stands in for `grounded`. `ran` holds the previous value, which dates the end of the run
    // below.
    const bool ran = std::exchange(canRun, IsSprinting() && inputY > 0 && !crouched && !prone && (grounded || canRun));
    if (canRun) {
        player->zoomed = false;
        staminaForSprintAmt -= Time::Delta();
        return;
    }
    if (ran) sprintStopTime = Time::Now();
    // With the defaults, stopping at 2 of 5 seconds refills gradually and is full 3 seconds later.
    // Running down to 0 gives nothing until `sprintRegenTime` has passed, then all 5 at once.
    const bool staminaDepleted = limitedSprint && staminaForSprintAmt <= 0;
    if (!staminaDepleted || !sprintRegenWait) {
        staminaForSprintAmt = std::min(staminaForSprintAmt + Time::Delta(), staminaForSprint);
    } else if (Time::Now() > sprintStopTime + sprintRegenTime) {
        staminaForSprintAmt = staminaForSprint;
    }
}

void FPSRigidBodyWalker::UpdateSpeed() {
    const float step = Time::Delta();
    // With the defaults, going from 4 to 9 takes about 0.42 seconds and coming back about 0.31.
    speed = canRun ? MoveTowards(speed, sprintSpeed, kSpeedUp * step)
                   : MoveTowards(speed, swimming ? swimSpeed : walkSpeed, kSlowDown * step);

    // Factors move by 1 per second, so crouching reaches 0.35 after 0.65 seconds. `Drive`
    // multiplies them: crouched and aiming ends at 0.35 * 0.6 = 0.21 of the speed.
    const auto ease = [step](float& factor, bool applies, float percentage) {
        factor = MoveTowards(factor, applies ? percentage : 1, step);
    };
    ease(slowdown.zoom, zoomSpeed, zoomSpeedPercentage);
    ease(slowdown.crouch, crouched, crouchSpeedPercentage);
    ease(slowdown.prone, prone, proneSpeedPercentage);
    ease(slowdown.backward, inputY < 0, backwardSpeedPercentage);
    ease(slowdown.strafe, inputY == 0 && inputX != 0, strafeSpeedPercentage);
}

void FPSRigidBodyWalker::Drive() {
    if (!grounded && Time::Now() > airTime + kAirControlSeconds) return;
    // The downward push replaces the input, so a steep slope cannot be walked up.
    if (IsTooSteep() && !climbing && !swimming) {
        body->AddForce(-kUp * kSlideSpeedChange, ForceMode::VelocityChange);
        return;
    }
    // Input of 1 on both axes makes a vector 1.41 long; the factor 0.7071 brings it back to about
    // 1.
    const bool diagonal = std::abs(inputX) > kDiagonalInput && std::abs(inputY) > kDiagonalInput;
    const float pace = speed * (diagonal ? diagonalStrafeAmt : 1) * slowdown.zoom * slowdown.crouch * slowdown.prone *
                       slowdown.backward * slowdown.strafe;
    const Vec3 moveDirection = Object().DirectionToWorld({inputXSmoothed, 0, inputYSmoothed}) * pace;
    // The force covers only the gap to the wanted velocity, so it also brakes when the input is
    // zero. Leaving out the vertical part preserves jumps and falls.
    const Vec3 velocityChange = Horizontal(moveDirection - body->Velocity());
    body->AddForce(glm::clamp(velocityChange, -maxVelocityChange, maxVelocityChange), ForceMode::VelocityChange);
}

void FPSRigidBodyWalker::ApplyGravity() {
    // A jump brings gravity back, even on a ladder or in water.
    const bool heldUp = (climbing || swimming) && !jumping;
    body->useGravity = !heldUp;
    if (!heldUp) {
        body->AddForce(-kUp * gravity, ForceMode::Acceleration);
        return;
    }
    float rise = player->InputComponent->moveY > kClimbInput ? (climbing ? climbSpeed : swimSpeed) : 0;
    // Landing and starting to swim within 0.2 seconds of each other counts as falling in. The body
    // then sinks at 6 for the rest of those 0.2 seconds, at most 1.2 units, whatever the input.
    const bool fellIn = swimming && std::abs(landStartTime - swimStartTime) < kPlungeSeconds;
    if (fellIn && Time::Now() < swimStartTime + kPlungeSeconds) rise = -kPlungeSpeed;
    body->SetVelocity(Horizontal(body->Velocity()) + kUp * rise);
}

}  // namespace korvane
