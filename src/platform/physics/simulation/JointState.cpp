/*
 * Ties a limb's simulated body to the one it hangs from, with a Bullet constraint that is made and
 * replaced as the two bodies change mode. BeginStep does the upkeep: it connects when the joint's
 * own body is simulated, reconnects when the other body becomes simulated, and otherwise drags the
 * socket along with the connected body. The angles are measured from restRotation, taken on
 * construction, so the figure must be in its rest pose then.
 */
#include "platform/physics/simulation/JointState.h"

#include <algorithm>

#include "platform/physics/simulation/BodyState.h"
#include "platform/physics/simulation/PhysicsWorld.h"

namespace korvane {

namespace {

// Bullet numbers the three linear axes first. They are left at its default limits of zero, which
// hold the limb to its anchor.
constexpr int kFirstAngularAxis = 3;
/// How much of the way to the middle of its range a limb would turn in a second, as it goes limp.
constexpr float kBuckling = 4;

btTransform PoseOf(const Ref<RigidBody>& body) {
    if (!body) return btTransform::getIdentity();
    const BodyState& state = BodyState::Of(*body);
    // A simulated body's object may be drawn behind its true pose, so the state is asked instead.
    return state.IsSimulated() ? state.Pose() : ToBullet(body->Position(), body->Object().Rotation());
}

Ref<RigidBody> BodyAbove(const SceneObject& object) {
    // Starts at the parent, or the joint's own body would be found.
    return object.Parent() ? object.Parent()->GetInParents<RigidBody>() : nullptr;
}

btRigidBody* SimulatedBody(const Ref<RigidBody>& body) {
    return body && BodyState::Of(*body).IsSimulated() ? &BodyState::Of(*body).Simulated() : nullptr;
}

}  // namespace

JointState::JointState(Joint& joint)
    : joint(joint),
      own(joint.Object().Get<RigidBody>()),
      connected(joint.connectedBody ? joint.connectedBody : BodyAbove(joint.Object())),
      restRotation(PoseOf(connected).inverseTimes(PoseOf(own)).getRotation()) {}

void JointState::BeginStep() {
    btRigidBody* ownBody = SimulatedBody(own);
    // Forgotten once the body is no longer simulated, so that the limb buckles again the next time
    // it goes limp.
    limp = limp && ownBody;
    if (!ownBody) return;
    btRigidBody* otherBody = SimulatedBody(connected);
    // The constraint was made against the fixed body while the other was not simulated, and must
    // now hold the real one.
    if (constraint && otherBody && !Holds(*otherBody)) Release();
    if (!constraint) Connect(*ownBody, otherBody);
    if (!otherBody && connected) constraint->setFrames(constraint->getFrameOffsetA(), PoseOf(connected) * socket);
}

void JointState::Release() {
    if (constraint) PhysicsWorld::Get().dynamics.removeConstraint(constraint.get());
    constraint.reset();
}

bool JointState::Holds(const btRigidBody& body) const {
    return constraint && (&constraint->getRigidBodyA() == &body || &constraint->getRigidBodyB() == &body);
}

void JointState::Connect(btRigidBody& ownBody, btRigidBody* otherBody) {
    btTransform pivot = PoseOf(own);
    pivot.setOrigin(pivot * ToBullet(joint.anchor * joint.Object().Scale()));
    // The turn is that of the rest pose but the place is the present pivot, so connecting pulls
    // nothing out of position.
    socket = btTransform(restRotation, PoseOf(connected).invXform(pivot.getOrigin()));

    btRigidBody& holder = otherBody ? *otherBody : btTypedConstraint::getFixedBody();
    // Both frames are taken from Bullet's transforms, whose origin is the centre of mass and not
    // the object's.
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        ownBody, holder, ownBody.getWorldTransform().inverseTimes(pivot),
        holder.getWorldTransform().inverseTimes(PoseOf(connected) * socket));
    SetLimits();
    // Only the first connection since going limp gives the push; a change of holder does not
    // repeat it.
    if (!std::exchange(limp, true)) Buckle(ownBody, pivot.getBasis());
    PhysicsWorld::Get().dynamics.addConstraint(constraint.get());
    if (connected) BodyState::Of(*own).LinkTo(BodyState::Of(*connected));
}

// A limb that an animation left beyond its limits may stay there, rather than snap back and throw the figure.
void JointState::SetLimits() {
    for (int axis = 0; axis < 3; ++axis) {
        const int index = kFirstAngularAxis + axis;
        // With a range of -30 to 30 degrees and a limb now at 45, the upper limit becomes 45.
        const float now = constraint->getAngle(axis);
        constraint->setLimit(index, std::min(Radians(joint.minAngles[axis]), now),
                             std::max(Radians(joint.maxAngles[axis]), now));
        // The motor's target speed stays at Bullet's default of zero, so it acts as friction that
        // grows with the mass.
        constraint->enableMotor(index, true);
        constraint->setMaxMotorForce(index, joint.stiffness * own->mass);
    }
}

// Without it, a figure that dies with straight legs stays standing.
void JointState::Buckle(btRigidBody& ownBody, const btMatrix3x3& axes) const {
    // For a range of -10 to 50 degrees the middle is 20. A limb at 0 gains 20 times 4, or 80
    // degrees a second, about that axis.
    const Vec3 middle = glm::radians(joint.minAngles + joint.maxAngles) / 2.f;
    const btVector3 now(constraint->getAngle(0), constraint->getAngle(1), constraint->getAngle(2));
    ownBody.setAngularVelocity(ownBody.getAngularVelocity() + axes * (ToBullet(middle) - now) * kBuckling);
}

}  // namespace korvane
