#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/simulation/BodyState.h"
#include "platform/physics/simulation/Mover.h"
#include "platform/physics/simulation/PhysicsWorld.h"
#include "platform/physics/simulation/Solid.h"
#include "platform/physics/simulation/Vehicle.h"

namespace korvane {

namespace {

/// A fast body is stopped where a ball of this share of its inner radius touches a wall. That leaves it a little
/// way in, so that the next step finds the contact.
constexpr float kSweptShare = 0.7f;
/// The speed that a walking body gives to a loose one that is no heavier.
constexpr float kShovingSpeed = 2.5f;

float Kept(float drag, float seconds) { return 1 / (1 + std::max(drag, 0.f) * seconds); }

/// Answers the impulse that it took.
float Shove(const Brush& brush, const btVector3& pace, float shoverMass) {
    if (brush.isGround || !brush.solid->IsSimulated()) return 0;
    btRigidBody& loose = brush.solid->Body()->Simulated();
    const btVector3 away = -brush.normal;
    const float wanted = std::min(pace.dot(away), kShovingSpeed) * std::min(1.f, shoverMass * loose.getInvMass());
    const float impulse = (wanted - loose.getLinearVelocity().dot(away)) * loose.getMass();
    if (wanted <= 0 || impulse <= 0) return 0;
    loose.activate();
    loose.applyCentralImpulse(away * impulse);
    return impulse;
}

}  // namespace

void BodyState::BeginStep() {
    previous = current;
    velocityBeforeStep = body.getLinearVelocity();
    transformBeforeStep = body.getWorldTransform();

    const btVector3 gravity(0, owner.useGravity ? -Physics::kGravity : 0, 0);
    if (gravity != body.getGravity()) WakeUp();
    body.setGravity(vehicle ? btVector3(0, 0, 0) : gravity);
    if (IsSimulated()) FollowParts();
    if (vehicle) vehicle->BeginStep(gravity);
}

void BodyState::EndStep(float seconds) {
    if (IsWalking()) return StepWalking(seconds);
    if (!body.isActive()) return;

    body.setLinearVelocity(body.getLinearVelocity() * Kept(owner.drag, seconds) * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * Kept(owner.angularDrag, seconds) * body.getAngularFactor());
    StopAtWalls(transformBeforeStep);
    current.position = FromBullet(body.getWorldTransform() * -centerOfMass);
    if (!build.freezeRotation) current.rotation = FromBullet(body.getOrientation());
}

void BodyState::StopAtWalls(const btTransform& before) {
    const std::vector<Solid*>& candidates = parts.empty() ? solids : parts;
    const auto innerRadius = [](const Solid* solid) { return solid->Shape().Form().InnerRadius(); };
    if (candidates.empty() || std::ranges::count(candidates, nullptr) != 0) return;
    const Solid* widest = std::ranges::max(candidates, {}, innerRadius);
    const float radius = innerRadius(widest) * kSweptShare;
    const btVector3 motion = body.getWorldTransform().getOrigin() - before.getOrigin();
    const float length = motion.length();
    if (length == 0) return;

    const btVector3 centre = before * LocalPose(*widest).getOrigin();
    const btVector3 direction = motion / length;
    const auto blocks = [&](const Solid& other) { return !other.IsTrigger() && widest->Meets(other); };
    if (length > radius) {
        // A trigger pauses at the wall for one step, long enough to report it.
        const StartInside startInside = widest->IsTrigger() ? StartInside::Ignore : StartInside::Block;
        const auto wall = PhysicsWorld::Get().solids.Cast(Convex::Sphere(centre, radius), direction, length,
                                                          LayersMet(), blocks, startInside);
        if (wall && !(widest->IsTrigger() && wall->distance == 0)) {
            body.getWorldTransform().setOrigin(before.getOrigin() + motion * (wall->distance / length));
            return;
        }
    }
    // Whatever else a body does, its centre never passes into the scenery. A thin one that rocks its way into the
    // ground would be pushed on through it once its centre is past the surface, for the far side of a surface pushes
    // the other way. It keeps to its side, and slides along the surface if it moves along it. A vehicle keeps to its
    // wheels instead.
    if (widest->IsTrigger() || vehicle) return;
    const auto isScenery = [&](const Solid& other) { return other.IsScenery() && blocks(other); };
    const auto surface =
        PhysicsWorld::Get().solids.Cast(Convex::Sphere(centre, 0), direction, length, LayersMet(), isScenery);
    if (!surface || surface->normal.dot(motion) >= 0) return;
    const btVector3& normal = surface->normal;
    body.getWorldTransform().setOrigin(body.getWorldTransform().getOrigin() - normal * normal.dot(motion));
    const btVector3 velocity = body.getLinearVelocity();
    body.setLinearVelocity(velocity - normal * std::min(0.f, velocity.dot(normal)));
}

void BodyState::StepWalking(float seconds) {
    const btVector3 acceleration = body.getGravity() + body.getTotalForce() * body.getInvMass();
    body.clearForces();
    body.setLinearVelocity((body.getLinearVelocity() + acceleration * seconds) * Kept(owner.drag, seconds));
    Walk(body.getLinearVelocity() * seconds, seconds);
    PlaceBullet();
}

void BodyState::Walk(const btVector3& motion, float seconds) {
    Solid* capsule = WalkingCapsule();
    if (!capsule) return;
    const btVector3 start = Pose() * ToBullet(capsule->Shape().Form().center);
    Mover mover(*capsule, start, {owner.stepHeight, owner.slopeLimit}, grounded);
    mover.Move(motion);
    current.position += FromBullet(mover.Center() - start);
    grounded = mover.IsGrounded();

    btVector3 velocity = body.getLinearVelocity();
    for (const Brush& brush : mover.Brushes()) {
        const btVector3 normal = brush.isGround ? btVector3(0, 1, 0) : brush.normal;
        const float lost = std::max(0.f, -velocity.dot(normal));
        const float riseBefore = std::max(velocity.y(), 0.f);
        velocity += normal * lost;
        velocity.setY(std::min(velocity.y(), riseBefore));  // running into a steep face gives no lift
        const float impulse = lost * build.mass + Shove(brush, motion / seconds, build.mass);
        PhysicsWorld::Get().touches.NoteContact(*capsule, *brush.solid, brush.point, brush.normal, impulse);
    }
    body.setLinearVelocity(velocity);
}

}  // namespace korvane
