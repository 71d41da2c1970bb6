#pragma once

#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace korvane {

class BodyState;

enum class ForceMode {
    Force,           ///< newtons, throughout the next physics step
    Acceleration,    ///< the same, whatever the mass
    Impulse,         ///< newton-seconds, at once
    VelocityChange,  ///< the same, whatever the mass
};

/// Moves its object by the laws of motion, with the shape of the colliders on and below it. Every field may be
/// changed at any time. Fast bodies never pass through walls. A value that is not finite is refused as a fault.
///
/// A body with `freezeRotation` and a CapsuleCollider on its own object *walks*: whether its velocity or its
/// transform moves it, it slides along walls, climbs steps, keeps to the ground and stands still on slopes. Any
/// other body is simply put where its transform is set.
class RigidBody : public Component {
public:
    float mass = 1;
    float drag = 0;  ///< the share of its speed that it loses in a second, roughly
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;  ///< moved by its transform alone; forces and velocities are ignored
    bool freezePosition = false;
    bool freezeRotation = false;
    std::optional<Vec3> centerOfMass;  ///< in the object's space; the middle of its colliders when absent
    float stepHeight = 0.4f;           ///< when it walks; at most nine tenths of the capsule's radius counts
    float slopeLimit = 50;             ///< when it walks

    RigidBody();
    ~RigidBody() override;

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    /// In degrees a second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// The force is given along the object's own axes.
    void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from a point `upwardsModifier` below `origin`, fading to nothing at `radius` from `origin`.
    void AddExplosionForce(float force, const Vec3& origin, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// Puts the object there whatever lies between. A walking body takes any move of over 2.5 m for one.
    void Teleport(const Vec3& position);

    bool IsSleeping() const;
    void WakeUp();

private:
    friend class BodyState;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<BodyState> state;
};

}  // namespace korvane
