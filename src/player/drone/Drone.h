#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace korvane {

class Animator;
class RigidBody;
class SoundSource;

/// Trails the drone that is being flown, and keeps out of the walls behind it.
class DroneCamera : public Component {
public:
    Ref<SceneObject> pickedDrone;  ///< the only one that keys and a pad steer
    Vec3 offset{0, 0.6f, -1.8f};
    float pitch = 10;
    float smoothTime = 0.1f;

private:
    void OnLateFrame() override;

    Vec3 velocity{};
};

/// A quadcopter, steered by eight held controls: on the screen, on the keyboard or on a game pad.
class DroneMovementScript : public Component {
public:
    // What is held, named after its key.
    bool W = false, S = false, A = false, D = false;
    bool I = false, K = false;  ///< up and down
    bool J = false, L = false;  ///< turning left and right

    float maxForwardSpeed = 10;
    float maxSidewaySpeed = 5;
    float slowDownTime = 0.95f;
    float movementForwardSpeed = 500;  ///< these four are forces
    float sideMovementAmount = 300;
    float forceUpHover = 450;
    float forceDownHover = -200;
    float rotationAmount = 2.5f;  ///< degrees a physics step
    float tiltMovementSpeed = 0.1f;
    float tiltNoMovementSpeed = 0.3f;
    bool idle = true;

    bool mobile_turned_on = true;
    bool joystick_turned_on = false;
    Ref<SceneObject> MobileButtons;
    Ref<SceneObject> droneObject;  ///< the model, which tilts
    Ref<Animator> animator;
    Ref<DroneCamera> mainCamera;

    Key forward = Key::W, backward = Key::S, rightward = Key::D, leftward = Key::A;
    Key barrelRollLeft = Key::U, barrelRollRight = Key::O, swingLeft = Key::Q, swingRight = Key::E;
    Key upButton = Key::Pad14, downButton = Key::Pad13;
    Key joystick_barrelRollLeft = Key::Pad3, joystick_barrelRollRight = Key::Pad1;
    Key joystick_swingLeft = Key::Pad2, joystick_swingRight = Key::Pad0;

    void MoveForwardPressed() { W = true; }
    void MoveForwardRelease() { W = false; }
    void MoveBackwardPressed() { S = true; }
    void MoveBackwardRelease() { S = false; }
    void MoveRightwardPressed() { D = true; }
    void MoveRightwardRelease() { D = false; }
    void MoveLeftwardPressed() { A = true; }
    void MoveLeftwardRelease() { A = false; }
    void MoveUpwardPressed() { I = true; }
    void MoveUpwardRelease() { I = false; }
    void MoveDownwardPressed() { K = true; }
    void MoveDownwardRelease() { K = false; }
    void RotateLeftwardPressed() { J = true; }
    void RotateLeftwardRelease() { J = false; }
    void RotateRighttwardPressed() { L = true; }
    void RotateRightwardRelease() { L = false; }

private:
    /// Along the drone's forward or right axis.
    struct Thrust {
        float positive = 0;  ///< each of the two controls eases in and out by itself
        float negative = 0;
        float tilt = 0;
        float tiltVelocity = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool IsPicked() const;
    void ReadKeys();
    void DoTricks();
    Routine Trick(std::string name, float seconds);
    void LimitSpeed();
    float Lift();
    void Push(Thrust& thrust, bool positive, bool negative, Axis axis, Vec3 force);
    void Turn();

    Ref<RigidBody> ourDrone;
    Ref<SoundSource> droneSound;
    Thrust ahead, sideways;
    float wantedYRotation = 0;
    float currentYRotation = 0;
    float rotationYVelocity = 0;
    Vec3 velocityToSmoothDampToZero{};
};

}  // namespace korvane
