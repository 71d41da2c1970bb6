#pragma once

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

namespace korvane {

/// An upright capsule that moves only when told to, sliding along walls and climbing steps. It sets off triggers,
/// passes through the colliders below its own object, and reports what it runs into to `OnControllerHit`.
class CharacterController : public Collider {
public:
    Vec3 center{0, 0.9f, 0};
    float radius = 0.4f;
    float height = 1.8f;
    float stepHeight = 0.4f;  ///< at most nine tenths of the radius counts
    float slopeLimit = 50;

    /// Moves by `motion`, as far as the world allows. Adds no gravity.
    void Move(const Vec3& motion);
    /// Walks at the horizontal part of `pace` for this frame or physics step, and falls.
    void SimpleMove(const Vec3& pace);

    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded; }
    /// What the last move achieved.
    Vec3 Velocity() const { return velocity; }

private:
    ColliderForm Form() const override;

    Vec3 velocity{};
    bool grounded = false;
};

}  // namespace korvane
