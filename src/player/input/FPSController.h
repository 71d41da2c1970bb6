#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class CharacterController;
class FPSPlayer;

/// Turns drags into the view's yaw and pitch. Whoever else turns or re-parents its object moves the base that the
/// yaw is counted from.
class FPSController : public Component {
public:
    Ref<SceneObject> playerObj;
    Ref<SceneObject> FPSCamera;  ///< bobs with a character controller on this object; the first camera below by default

    Vec2 mouseDirection{};  ///< this frame's drag in pixels, y down
    bool mouseUsed = true;  ///< eases the turn; off for a finger's drag
    float sensitivityXMult = 1;
    float sensitivityYMult = 1;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;
    float delayMouse = 3;

    bool Noise = false;  ///< makes the aim wobble
    float noiseX = 0.1f;
    float noiseY = 0.1f;
    float breathHolderValtarget = 1;  ///< scales the wobble
    float stunY = 0;                  ///< extra pitch that dies away

    float rotationX = 0;  ///< degrees to the right
    float rotationY = 0;  ///< degrees up

    static float ClampAngle(float angle, float min, float max);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    float Sensitivity() const;
    Vec2 Wobble();
    void AdoptOutsideTurn();

    Ref<FPSPlayer> player;
    Ref<CharacterController> motor;
    float baseYaw = 0;
    Quat appliedRotation = kNoRotation;
    Vec2 noisedelta{};
    float breathHolderVal = 1;
    Vec3 localCameraPositionTemp{};
    Quat localCameraRotationTemp = kNoRotation;
};

}  // namespace korvane
