#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace korvane {

class RigidBody;

/// A sprung wheel of the RigidBody above it. Its object stands where the hub is when the vehicle is at rest.
class Wheel : public Component {
public:
    float radius = 0.4f;
    float suspensionTravel = 0.2f;  ///< up and down from rest
    float stiffness = 30;           ///< newtons a metre for each kilogram of the body
    float damping = 3;              ///< newtons for each metre a second and each kilogram of the body
    float grip = 2.5f;

    float motorTorque = 0;  ///< newton-metres; positive drives along the body's forward
    float brakeTorque = 0;
    float steerAngle = 0;  ///< positive turns right

    float Rpm() const;
    bool IsGrounded() const { return grounded; }
    /// Where to draw the wheel: sprung, steered, and spun about its x.
    Vec3 HubPosition() const;
    Quat HubRotation() const;

private:
    friend class Vehicle;

    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> body;
    float lift = 0;
    float spin = 0;  ///< degrees
    float rollingSpeed = 0;
    bool grounded = false;
};

}  // namespace korvane
