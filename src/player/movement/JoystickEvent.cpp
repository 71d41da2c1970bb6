/*
 * Translates the pushes of one named joystick into gaits for `SetGait`, and keeps the shared
 * `joystickended` flag while the component is enabled.
 */
#include "player/movement/JoystickEvent.h"

#include "platform/scene/Registration.h"
#include "platform/ui/controls/Joystick.h"
#include "player/body/FPSPlayer.h"
#include "player/movement/Gait.h"

namespace korvane {
namespace {

constexpr std::string_view kJoystickName = "Move_Turn_Joystick";

Gait GaitOfPush(float push) {
    // A push of 0.3 walks and 0.7 sprints, while 0.6 keeps the present gait, so a stick wavering
    // between the limits does not flicker. Zero is also `Unchanged`, since standing comes from the
    // end event.
    constexpr float kWalkBelow = 0.5f, kSprintFrom = 0.7f;
    if (push >= kSprintFrom) return Gait::Sprint;
    return push > 0 && push < kWalkBelow ? Gait::Walk : Gait::Unchanged;
}

}  // namespace

KORVANE_COMPONENT(JoystickEvent, FIELDS(joystickended));

void JoystickEvent::OnStart() { joystickended = true; }

void JoystickEvent::OnEnable() {
    EventJoystick::Moved().Connect(*this, &JoystickEvent::OnMove);
    EventJoystick::MoveEnded().Connect(*this, &JoystickEvent::OnMoveEnd);
}

void JoystickEvent::OnDisable() {
    EventJoystick::Moved().Disconnect(*this);
    EventJoystick::MoveEnded().Disconnect(*this);
    // Once disconnected, no end event can arrive to reset the flag.
    joystickended = true;
}

void JoystickEvent::OnMove(const JoystickMove& move) {
    if (move.joystickName != kJoystickName) return;
    // The sign is dropped, so pulling back by 0.8 sprints as well.
    const Gait gait = GaitOfPush(std::abs(move.axes.y));
    SetGait(*FPSPlayer::Find(), gait);
    // Easing off to a walk does not set the flag back; letting go does.
    if (gait == Gait::Sprint) joystickended = false;
}

void JoystickEvent::OnMoveEnd(const JoystickMove& move) {
    if (move.joystickName != kJoystickName) return;
    if (const auto player = FPSPlayer::Find()) SetGait(*player, Gait::Stand);
    joystickended = true;
}

}  // namespace korvane
