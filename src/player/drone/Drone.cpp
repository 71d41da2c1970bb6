/*
 * Flies a drone by physics and trails a camera behind the one that is picked. Held controls arrive
 * as flags, set either by the on-screen button operations or by ReadKeys once a frame. Each
 * physics step turns those flags into a speed limit, a lift, two thrusts and a heading, in that
 * order, because the later parts use what the earlier ones leave behind. The rigid body itself
 * only yaws; pitch and roll go to the separate model. Tricks are animator flags, and a roll also
 * shifts the wanted heading that the next physics steps ease towards.
 */
#include "player/drone/Drone.h"

#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Registration.h"
#include "state/Layers.h"

namespace korvane {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kSettling = 5 * kStep;

}  // namespace

KORVANE_COMPONENT(DroneCamera, FIELDS(pickedDrone, offset, pitch, smoothTime));
KORVANE_COMPONENT(DroneMovementScript,
                  FIELDS(maxForwardSpeed, maxSidewaySpeed, slowDownTime, movementForwardSpeed, sideMovementAmount,
                         forceUpHover, forceDownHover, rotationAmount, tiltMovementSpeed, tiltNoMovementSpeed, idle,
                         mobile_turned_on, joystick_turned_on, MobileButtons, droneObject, animator, mainCamera,
                         forward, backward, rightward, leftward, barrelRollLeft, barrelRollRight, swingLeft, swingRight,
                         upButton, downButton, joystick_barrelRollLeft, joystick_barrelRollRight, joystick_swingLeft,
                         joystick_swingRight),
                  OPERATIONS(MoveForwardPressed, MoveForwardRelease, MoveBackwardPressed, MoveBackwardRelease,
                             MoveRightwardPressed, MoveRightwardRelease, MoveLeftwardPressed, MoveLeftwardRelease,
                             MoveUpwardPressed, MoveUpwardRelease, MoveDownwardPressed, MoveDownwardRelease,
                             RotateLeftwardPressed, RotateLeftwardRelease, RotateRighttwardPressed,
                             RotateRightwardRelease));

void DroneCamera::OnLateFrame() {
    constexpr float kWallClearance = 0.2f;
    if (!pickedDrone || Time::Delta() == 0) return;
    Vec3 wanted = pickedDrone->PointToWorld(offset);
    // The line runs from the drone to the wanted spot, so a wall between them pulls the target to
    // just in front of that wall. The smoothing below then applies to the corrected spot.
    if (const auto wall = Physics::Linecast(pickedDrone->Position(), wanted, {Layers::kWorld})) {
        wanted = wall->point + wall->normal * kWallClearance;
    }
    Object().SetPose(SmoothDamp(Position(), wanted, velocity, smoothTime, Time::Delta()),
                     pickedDrone->Rotation() * Euler(pitch, 0, 0));
}

void DroneMovementScript::OnCreate() {
    if (!mainCamera) Log::Warning("Missing main camera! check the tags");
    ourDrone = Get<RigidBody>();
    // Both headings start from the placed rotation; from zero, the first steps would swing the
    // drone round to face north.
    wantedYRotation = currentYRotation = Object().EulerAngles().y;

    const Ref<SceneObject> speaker = Object().FindChild("drone_sound");
    if (!speaker) return Log::Warning("{} has no child drone_sound", Object().Name());
    droneSound = speaker->Get<SoundSource>();
    if (!droneSound) Log::Warning("Found drone_sound but it has no AudioSource component.");
}

void DroneMovementScript::OnStart() {
    if (MobileButtons) MobileButtons->SetActive(mobile_turned_on);
}

// Input

bool DroneMovementScript::IsPicked() const { return mainCamera && mainCamera->pickedDrone.Get() == &Object(); }

void DroneMovementScript::OnFrame() {
    DoTricks();
    // With on-screen buttons in use the flags belong to their pressed and release operations, and
    // reading keys here would overwrite them each frame.
    if (IsPicked() && !mobile_turned_on) ReadKeys();
}

void DroneMovementScript::ReadKeys() {
    using Input::Held;
    if (joystick_turned_on) {
        const float along = Input::AxisValue(Axis::Vertical), across = Input::AxisValue(Axis::Horizontal);
        // The sign of an axis sets at most one flag of each pair. J and L are left alone in this
        // mode, because Turn reads its own axis.
        W = along > 0, S = along<0, D = across> 0, A = across < 0;
        I = Held(upButton), K = Held(downButton);
    } else {
        W = Held(forward), S = Held(backward), D = Held(rightward), A = Held(leftward);
        I = Held(Key::I), K = Held(Key::K), J = Held(Key::J), L = Held(Key::L);
    }
}

void DroneMovementScript::DoTricks() {
    constexpr float kRollTurn = 100, kSwingSeconds = 0.5f;
    const struct {
        Key key, button;
        const char* name;
        float turn, seconds;
    } tricks[] = {{barrelRollLeft, joystick_barrelRollLeft, "twirl_left", -kRollTurn, 0},
                  {barrelRollRight, joystick_barrelRollRight, "twirl_right", kRollTurn, 0},
                  {swingLeft, joystick_swingLeft, "left_passage", 0, kSwingSeconds},
                  {swingRight, joystick_swingRight, "right_passage", 0, kSwingSeconds}};

    if (animator) animator->SetBool("idle", idle);
    for (const auto& trick : tricks) {
        if (!Input::Pressed(trick.key) && !Input::Pressed(trick.button)) continue;
        // A trick key plays the animation on any drone that has an animator, but a roll changes
        // the heading of the picked one alone.
        if (IsPicked()) wantedYRotation += trick.turn;
        if (animator) Start(Trick(trick.name, trick.seconds));
    }
}

// The name is taken by value so that the routine holds its own copy across the wait, after the
// caller's loop has ended.
Routine DroneMovementScript::Trick(std::string name, float seconds) {
    animator->SetBool(name, true);
    co_await Seconds(seconds);
    animator->SetBool(name, false);
}

// Flight

void DroneMovementScript::OnPhysicsStep() {
    constexpr float kFullPitchAt = 100;
    // J and L do not count, so a drone turning on the spot is still idle. Lift and the animator
    // both read this flag.
    idle = !(W || S || A || D || I || K);
    LimitSpeed();
    ourDrone->AddRelativeForce(kUp * Lift());
    Push(ahead, W, S, Axis::Vertical, kForward * movementForwardSpeed);
    Push(sideways, D, A, Axis::Horizontal, kRight * sideMovementAmount);
    Turn();
    if (droneSound) {
        // Flying, it fills the ears; hovering, it is heard from where it hangs.
        const float speed = Length(ourDrone->Velocity());
        droneSound->pitch = 1 + speed / kFullPitchAt;
        droneSound->spatialBlend = Lerp(droneSound->spatialBlend, speed > 1 ? 0.f : 1.f, kStep);
    }
}

void DroneMovementScript::LimitSpeed() {
    const Vec3 velocity = ourDrone->Velocity();
    if (W || S || A || D) {
        // Forward or backward wins over sideways, so a diagonal flight gets the forward limit.
        const float limit = W || S ? maxForwardSpeed : maxSidewaySpeed;
        // The cap eases towards the limit rather than cutting speed at once. If kSettling is 0.1,
        // a speed of 20 against a limit of 10 is cut to 19 in this step. Below the limit the cap
        // lies above the present speed and changes nothing.
        ourDrone->SetVelocity(ClampLength(velocity, Lerp(Length(velocity), limit, kSettling)));
    } else {
        ourDrone->SetVelocity(SmoothDamp(velocity, kZero, velocityToSmoothDampToZero, slowDownTime, kStep));
    }
}

// Up wins when both controls are held. With neither, the result is the force that carries the
// drone's weight, and while it travels the vertical speed is eased away so that it levels out.
float DroneMovementScript::Lift() {
    if (I) return forceUpHover;
    if (K) return forceDownHover;
    if (!idle) ourDrone->SetVelocity(Lerp(ourDrone->Velocity(), Horizontal(ourDrone->Velocity()), kSettling));
    return ourDrone->mass * Physics::kGravity;
}

// This step's force uses the values eased in the step before. If kEasing is 0.2, a fresh press
// pushes with 0, then 0.2, then 0.36 of the force. Releasing a control stops its push at once,
// while its stored value fades, so a quick second press resumes from what is left. Opposite
// controls held together cancel out.
void DroneMovementScript::Push(Thrust& thrust, bool positive, bool negative, Axis axis, Vec3 force) {
    constexpr float kFullTilt = 20, kEasing = 10 * kStep;
    const float amount = (positive ? thrust.positive : 0) + (negative ? thrust.negative : 0);
    ourDrone->AddRelativeForce(force * amount);
    thrust.tilt = SmoothDamp(thrust.tilt, kFullTilt * amount, thrust.tiltVelocity,
                             positive || negative ? tiltMovementSpeed : tiltNoMovementSpeed, kStep);

    if (joystick_turned_on) {
        // Both halves take the same signed value. ReadKeys sets one flag of the pair at most, so
        // the value is counted once.
        thrust.positive = thrust.negative = Input::AxisValue(axis);
    } else {
        thrust.positive = Lerp(thrust.positive, positive ? 1.f : 0.f, kEasing);
        thrust.negative = Lerp(thrust.negative, negative ? -1.f : 0.f, kEasing);
    }
}

void DroneMovementScript::Turn() {
    constexpr float kTurnSmoothing = 0.25f;
    // Left and right held together give zero.
    const float turning = joystick_turned_on ? Input::AxisValue(Axis::Horizontal_Right) : static_cast<float>(L - J);
    wantedYRotation += rotationAmount * turning;
    // Neither heading is wrapped at 360 degrees, so the damping has no seam to cross and never
    // turns the long way round.
    currentYRotation = SmoothDamp(currentYRotation, wantedYRotation, rotationYVelocity, kTurnSmoothing, kStep);
    Object().SetRotation(Euler(0, currentYRotation, 0));
    // Tilting the model and not the body keeps the lift vertical and the pushes level.
    droneObject->SetRotation(Euler(ahead.tilt, currentYRotation, -sideways.tilt));
}

}  // namespace korvane
