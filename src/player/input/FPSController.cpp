/*
 * Builds the view's rotation anew each frame from two running angles and a base yaw. A frame takes
 * the drag left in `mouseDirection`, scales it by the sensitivity, adds the wobble, limits the
 * angles and writes one rotation. That rotation is remembered, so a difference found on the next
 * frame is taken as a turn made from outside. The physics step only bobs the camera.
 */
#include "player/input/FPSController.h"

#include "platform/core/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"
#include "player/MissionLink.h"
#include "player/Tuning.h"
#include "player/body/FPSPlayer.h"
#include "player/input/InputControl.h"
#include "player/input/SensitivityManager.h"
#include "state/GameState.h"

namespace korvane {
namespace {

constexpr float kFullTurn = 360;
constexpr float kFiringSlowdown = 2.8f;
constexpr float kUnscopedFov = 60;
constexpr float kStunKept = 0.95f;
constexpr float kBobEasing = 3;

}  // namespace

KORVANE_COMPONENT(FPSController, FIELDS(playerObj, FPSCamera, sensitivityXMult, sensitivityYMult, minimumX, maximumX,
                                        minimumY, maximumY, delayMouse, Noise, noiseX, noiseY, breathHolderValtarget,
                                        stunY, rotationX, rotationY));

// Takes off one full turn at most before the limits apply, so 370 becomes 10 but 730 is still 370
// when it is clamped.
float FPSController::ClampAngle(float angle, float min, float max) {
    if (angle < -kFullTurn) angle += kFullTurn;
    if (angle > kFullTurn) angle -= kFullTurn;
    return Clamp(angle, min, max);
}

void FPSController::OnStart() {
    player = playerObj->Get<FPSPlayer>();
    motor = Get<CharacterController>();
    if (!FPSCamera) FPSCamera = GetInChildren<Camera>()->Object();
    localCameraPositionTemp = FPSCamera->LocalPosition();
    localCameraRotationTemp = FPSCamera->LocalRotation();
    if (const auto body = Get<RigidBody>()) body->freezeRotation = true;
}

void FPSController::OnFrame() {
    if (!MissionLink::IsPlaying() || !MissionLink::HasBegun() || MissionLink::IsOfferBlocking()) return;
    AdoptOutsideTurn();
    stunY *= kStunKept;

    const Vec2 drag = mouseDirection * Vec2(sensitivityXMult, sensitivityYMult) * Sensitivity();
    const Vec2 turn =
        mouseUsed ? (drag + Wobble()) / delayMouse : Vec2(drag.x, -drag.y) * kTunedFrame * Time::Scale() + Wobble();
    rotationX = ClampAngle(std::fmod(rotationX + turn.x, kFullTurn), minimumX, maximumX);
    rotationY = Clamp(rotationY + turn.y, minimumY, maximumY);

    // `stunY` is added only here, so it tilts the view and leaves the aim in `rotationY`
    // untouched.
    appliedRotation = Euler(-(rotationY + stunY), baseYaw + rotationX, 0);
    Object().SetLocalRotation(appliedRotation);
}

void FPSController::AdoptOutsideTurn() {
    const Quat found = Object().LocalRotation();
    // Only the yaw is adopted: an object left at yaw 30 and found at 50 adds 20 to `baseYaw`,
    // while `rotationX` keeps its count. The first frame takes in the scene's own heading this
    // way, as `appliedRotation` starts at no rotation.
    if (found != appliedRotation) baseYaw += YawOf(found * kForward) - YawOf(appliedRotation * kForward);
}

float FPSController::Sensitivity() const {
    const float sensitivity = SensitivityManager::Current();
    if (player->InputComponent->fireHold) return sensitivity / kFiringSlowdown;
    if (!player->zoomed || !GameState::GetInstance().CurrentWeaponIsSniper()) return sensitivity;
    // A sniper scope narrowed to 15 degrees gives 15 / 60, a quarter of the sensitivity. Firing is
    // tested earlier and wins over this.
    return sensitivity * player->mainCamTransform->Get<Camera>()->fieldOfView / kUnscopedFov;
}

Vec2 FPSController::Wobble() {
    breathHolderVal = Lerp(breathHolderVal, breathHolderValtarget, 0.1f);
    if (!Noise) return noisedelta = {};
    const auto pull = [](float amount) { return amount * static_cast<float>(Random::Range(-10, 10)) / 5; };
    const Vec2 target{pull(noiseX * std::cos(Time::Now())), pull(noiseY * std::sin(Time::Now()))};
    noisedelta += (target - noisedelta) / 100.f;
    return noisedelta * breathHolderVal;
}

void FPSController::OnPhysicsStep() {
    if (!motor) return;
    const float pace = Length(motor->Velocity()) / 2;
    const float amplitude = pace > 6 ? 2 : 1;
    // The pace is half the speed. Up to a speed of 2 the phase stays 0, so the camera eases to a
    // fixed offset; above 12 the bob is twice as wide and 1.8 times as fast.
    const float phase = Time::Now() * (pace > 6 ? 1.8f : pace > 1 ? 1 : 0);
    const Vec3 bob = amplitude * Vec3(std::sin(phase * 5) * 0.2f, std::cos(phase * 10) * 0.3f, 0);
    const float blend = kBobEasing * Time::Delta();
    FPSCamera->SetLocalPose(Lerp(FPSCamera->LocalPosition(), localCameraPositionTemp + bob, blend),
                            Slerp(FPSCamera->LocalRotation(), localCameraRotationTemp, blend));
}

}  // namespace korvane
