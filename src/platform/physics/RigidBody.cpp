/*
 * Lets the game read and drive a Bullet body through the `BodyState` that each component owns.
 * Calls that change the motion first refuse values that are not finite, then ask `Refresh` for the
 * body and do nothing if it gives null. The body is activated with each change, since Bullet does
 * not move one that sleeps. Angular velocities are in degrees per second here and in radians
 * inside Bullet.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Finite.h"
#include "platform/physics/simulation/BodyState.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(RigidBody,
                  FIELDS(mass, drag, angularDrag, useGravity, isKinematic, freezePosition, freezeRotation, centerOfMass,
                         stepHeight, slopeLimit),
                  OPERATIONS(Velocity, SetVelocity, Teleport));

namespace {

bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

// With these modes the given value is the change in motion itself, whatever the mass.
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

/// `arm` leads from the centre of mass to where the force acts.
void Push(btRigidBody& body, const Vec3& force, const btVector3& arm, ForceMode mode) {
    // Returns before `activate`, so a zero force does not wake a sleeping body.
    if (force == kZero) return;
    // Bullet divides by the mass later, so multiplying here cancels it: an acceleration of 3 on a
    // mass of 4 is pushed as 12.
    const btVector3 push = ToBullet(force) * (IgnoresMass(mode) ? body.getMass() : 1);
    body.activate();
    if (IsInstant(mode)) {
        // An impulse changes the velocity at once, while a force is gathered and takes effect over
        // the next simulation step.
        body.applyImpulse(push, arm);
    } else {
        body.applyForce(push, arm);
    }
}

}  // namespace

RigidBody::RigidBody() : state(std::make_unique<BodyState>(*this)) {}

RigidBody::~RigidBody() = default;

Vec3 RigidBody::Velocity() const { return isKinematic ? kZero : FromBullet(state->Simulated().getLinearVelocity()); }

void RigidBody::SetVelocity(const Vec3& velocity) {
    btRigidBody* body = AcceptFinite("RigidBody::SetVelocity", velocity) ? state->Refresh() : nullptr;
    if (!body) return;
    // The factor is applied by hand because Bullet's setter does not do so; an axis with factor 0
    // gets no velocity.
    body->setLinearVelocity(ToBullet(velocity) * body->getLinearFactor());
    body->activate();
}

Vec3 RigidBody::AngularVelocity() const {
    return isKinematic ? kZero : glm::degrees(FromBullet(state->Simulated().getAngularVelocity()));
}

void RigidBody::SetAngularVelocity(const Vec3& velocity) {
    btRigidBody* body = AcceptFinite("RigidBody::SetAngularVelocity", velocity) ? state->Refresh() : nullptr;
    if (!body) return;
    body->setAngularVelocity(ToBullet(glm::radians(velocity)) * body->getAngularFactor());
    body->activate();
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    btRigidBody* body = AcceptFinite("RigidBody::AddForce", force) ? state->Refresh() : nullptr;
    if (body) Push(*body, force, {0, 0, 0}, mode);
}

// Turns the force from the object's axes to the world's, which `AddForce` expects.
void RigidBody::AddRelativeForce(const Vec3& force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    btRigidBody* body = AcceptFinite("RigidBody::AddForceAtPosition", force, position) ? state->Refresh() : nullptr;
    // The further the position lies from the line through the centre of mass, the more the push
    // also turns the body.
    if (body) Push(*body, force, ToBullet(position) - body->getCenterOfMassPosition(), mode);
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    btRigidBody* body = AcceptFinite("RigidBody::AddTorque", torque) ? state->Refresh() : nullptr;
    if (!body) return;
    // The spin is changed directly, so a lasting torque is scaled by one physics step: 10 over a
    // step of 0.02 s counts as 0.2, while an instant one counts in full.
    const btVector3 twist = ToBullet(torque) * body->getAngularFactor() * (IsInstant(mode) ? 1 : Time::kPhysicsStep);
    // A mode that ignores mass adds the twist as radians per second; the others pass it through
    // the inverse inertia, so heavy or wide bodies turn less.
    body->setAngularVelocity(body->getAngularVelocity() +
                             (IgnoresMass(mode) ? twist : body->getInvInertiaTensorWorld() * twist));
    body->activate();
}

void RigidBody::AddExplosionForce(float force, const Vec3& origin, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!AcceptFinite("RigidBody::AddExplosionForce", force, origin, radius, upwardsModifier)) return;
    btRigidBody* body = state->Refresh();
    if (!body) return;
    const Vec3 middle = FromBullet(body->getCenterOfMassPosition());
    const Ref<Collider> collider = Get<Collider>();
    // The nearest point of the collider decides both the strength and where the push acts. Without
    // a collider it is the centre of mass, and the push causes no spin.
    const Vec3 nearest = collider ? collider->ClosestPoint(origin) : middle;
    // The force fades evenly with distance: with a radius of 5 and the surface 2 away, 0.6 of it
    // remains. A radius of 0 or less means full force at any distance.
    const float share = radius > 0 ? Clamp01(1 - Distance(nearest, origin) / radius) : 1;
    // The upward part is added before normalizing, so it tilts the push without strengthening it.
    // If origin and centre coincide and nothing tilts it, the push goes straight up.
    const Vec3 away = Normalized(middle - origin + kUp * upwardsModifier);
    Push(*body, (away == kZero ? kUp : away) * force * share, ToBullet(nearest - middle), mode);
}

void RigidBody::Teleport(const Vec3& position) {
    if (AcceptFinite("RigidBody::Teleport", position)) state->Teleport(position);
}

// A body that is not simulated is never reported as sleeping.
bool RigidBody::IsSleeping() const { return state->IsSimulated() && !state->Simulated().isActive(); }

void RigidBody::WakeUp() { state->WakeUp(); }

void RigidBody::OnEnable() { state->Join(); }

void RigidBody::OnDisable() { state->Leave(); }

}  // namespace korvane
