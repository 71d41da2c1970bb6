#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class FPSPlayer;

/// Walks the body by the joystick or the keys, and sprints when they push fully forward.
class PlayerMovement : public Component {
public:
    float speedX = 5;  ///< sideways
    float speedZ = 6;
    float NOS = 1;    ///< grows to 5 while Alt is held
    Vec3 movement{};  ///< this frame's push: x right, z forward

    void On_JoystickMove();
    void On_JoystickMoveEnd();

private:
    void OnStart() override;
    void OnFrame() override;

    void SetWeaponSprinting(bool sprinting);

    Ref<FPSPlayer> player;
};

}  // namespace korvane
