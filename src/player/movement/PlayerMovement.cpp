/*
 * Moves the player's object directly by the keys or the joystick, and reports the push as a gait.
 * Each frame reads a new push and compares it with the last one, so that the end of a movement is
 * noticed. The gait goes through `SetGait` to the walker, and the weapon's sprint state is kept in
 * step with it.
 */
#include "player/movement/PlayerMovement.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Registration.h"
#include "platform/ui/controls/Joystick.h"
#include "player/MissionLink.h"
#include "player/body/FPSPlayer.h"
#include "player/movement/Gait.h"
#include "player/weapons/WeaponBehavior.h"

namespace korvane {
namespace {

constexpr float kWalkBelow = 0.5f;
constexpr float kSprintFrom = 0.9f;
constexpr float kBoostStep = 0.1f;
constexpr float kBoostLimit = 5;

Vec3 ReadPush() {
    Vec2 push{Input::AxisValue(Axis::Right), Input::AxisValue(Axis::Forward)};
    // The joystick counts only while both key axes are exactly zero.
    if (push == Vec2(0)) push = Joystick::Axes();
    return {push.x, 0, push.y};
}

}  // namespace

KORVANE_COMPONENT(PlayerMovement, FIELDS(speedX, speedZ, NOS, movement));

void PlayerMovement::OnStart() { player = Get<FPSPlayer>(); }

void PlayerMovement::OnFrame() {
    // Behind the offer the body stands too, or a sprint would carry it on.
    if (MissionLink::IsOfferBlocking() || MissionLink::IsWalkingForbidden() || !MissionLink::HasBegun() ||
        MissionLink::HasFailed()) {
        movement = {};
        On_JoystickMoveEnd();
        return;
    }
    const Vec3 prevMov = std::exchange(movement, ReadPush());
    const bool boosted = Input::Held(Key::LeftAlt) || Input::Held(Key::RightAlt);
    // The boost grows per frame, not per second: from 1 to 5 takes about 40 frames. Letting go of
    // Alt drops it to 1 at once.
    NOS = boosted ? std::min(NOS + kBoostStep, kBoostLimit) : 1;

    if (movement != kZero) {
        Object().Move(Object().DirectionToWorld(movement * Vec3(speedX, 0, speedZ)) * NOS * Time::Delta());
        On_JoystickMove();
    } else if (prevMov != kZero) {
        // Reached only in the first frame without a push, so later idle frames leave the gait
        // alone.
        On_JoystickMoveEnd();
    }
}

void PlayerMovement::On_JoystickMove() {
    // The sign matters here: backward and purely sideways pushes have a `z` below 0.5 and walk.
    // Between 0.5 and 0.9 the gait holds, so easing from 0.95 to 0.7 keeps sprinting.
    const Gait gait = movement.z < kWalkBelow ? Gait::Walk : movement.z >= kSprintFrom ? Gait::Sprint : Gait::Unchanged;
    SetGait(*player, gait);
    if (gait != Gait::Unchanged) SetWeaponSprinting(gait == Gait::Sprint);
}

void PlayerMovement::On_JoystickMoveEnd() {
    SetGait(*player, Gait::Stand);
    SetWeaponSprinting(false);
}

void PlayerMovement::SetWeaponSprinting(bool sprinting) {
    WeaponBehavior& weapon = player->Weapon();
    weapon.isSprinting = sprinting;
    if (!sprinting) weapon.ResetSprintShootVariables();
}

}  // namespace korvane
