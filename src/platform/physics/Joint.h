#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"

namespace korvane {

class JointState;

/// Pins its object's RigidBody to another, free to turn within limits. It holds while its own body is not
/// kinematic. Bodies that joints link into one ragdoll pass through each other.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody;  ///< the nearest body above when empty; with none, a fixed point of the world
    Vec3 anchor{};                 ///< in the object's space
    /// How far the object may turn about its own x, y and z from the pose that it was created in. Keep y within 80.
    Vec3 minAngles{-30, -30, -30};
    Vec3 maxAngles{30, 30, 30};
    float stiffness = 0.45f;  ///< the torque that it takes to turn it, in newton-metres for each kilogram

    Joint();
    ~Joint() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<JointState> state;
};

}  // namespace korvane
