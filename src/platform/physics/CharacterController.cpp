/*
 * Moves a capsule through the world on request and records what the move achieved. `Move` lets a
 * `Mover` find the path from the collider's current pose, applies the resulting shift to the
 * object, and then reports contacts and hits. The `grounded` and `velocity` it leaves behind feed
 * the next call, and `SimpleMove` builds its fall from them.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/Time.h"
#include "platform/physics/Finite.h"
#include "platform/physics/Physics.h"
#include "platform/physics/simulation/Mover.h"
#include "platform/physics/simulation/PhysicsWorld.h"
#include "platform/physics/simulation/Solid.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(CharacterController, FIELDS(center, radius, height, stepHeight, slopeLimit));

namespace {

void AnnounceHits(SceneObject& object, const std::vector<Brush>& brushes, const Vec3& direction) {
    std::vector<const Solid*> told;
    for (const Brush& brush : brushes) {
        // A move may brush the same solid several times; listeners hear of it once, with the point
        // and normal of the first brush.
        if (std::ranges::count(told, brush.solid) != 0) continue;
        told.push_back(brush.solid);
        const ControllerHit hit{brush.solid->Owner(), FromBullet(brush.point), FromBullet(brush.normal), direction};
        Deliver(object, Callback::ControllerHit, [&](Component& listener) { listener.OnControllerHit(hit); });
    }
}

}  // namespace

void CharacterController::Move(const Vec3& motion) {
    if (!AcceptFinite("CharacterController::Move", motion) || !IsLive()) return;
    Solid& own = Solid::Of(*this);
    // Brings the solid up to the object's present transform, so that the move starts from where
    // the object is now.
    own.Sync();
    const btVector3 start = own.Shape().Pose().getOrigin();
    Mover mover(own, start, {stepHeight, slopeLimit}, grounded);
    mover.Move(ToBullet(motion));

    const Vec3 moved = FromBullet(mover.Center() - start);
    if (moved != kZero) Object().Move(moved);
    grounded = mover.IsGrounded();
    // Measured from the shift achieved, not the one asked for: 0.05 m gained in 0.02 s is 2.5 m/s,
    // even if 0.1 m was wanted. A frame of no length gives zero instead of a division by zero.
    velocity = Time::Delta() > 0 ? moved / Time::Delta() : kZero;
    for (const Brush& brush : mover.Brushes()) {
        PhysicsWorld::Get().touches.NoteContact(own, *brush.solid, brush.point, brush.normal, 0);
    }
    // Listeners run last and so find the position, `grounded` and `velocity` of this move already
    // in place.
    if (Object().Hears(Callback::ControllerHit)) AnnounceHits(Object(), mover.Brushes(), Normalized(motion));
}

void CharacterController::SimpleMove(const Vec3& pace) {
    const float seconds = Time::Delta();
    // Falling at 2 m/s with a step of 0.02 s gives 2 + 9.81 * 0.02 = 2.196 m/s. Upward velocity
    // counts as 0, and on the ground no fall is added.
    const float fallSpeed = grounded ? 0 : std::max(0.f, -velocity.y) + Physics::kGravity * seconds;
    Move((Horizontal(pace) - kUp * fallSpeed) * seconds);
}

ColliderForm CharacterController::Form() const {
    return {.kind = ColliderForm::Kind::Capsule, .center = center, .radius = radius, .height = height};
}

}  // namespace korvane
