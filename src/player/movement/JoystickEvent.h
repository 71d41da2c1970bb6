#pragma once

#include "platform/core/Global.h"
#include "platform/scene/Component.h"

namespace korvane {

struct JoystickMove;

/// Sets the sprint from the events of the joystick named "Move_Turn_Joystick", in a scene that has one.
class JoystickEvent : public Component {
public:
    /// False from a push to sprint until the stick is let go; a lowered weapon stays down that long.
    static inline Global<bool> joystickended{true};

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnMove(const JoystickMove& move);
    void OnMoveEnd(const JoystickMove& move);
};

}  // namespace korvane
