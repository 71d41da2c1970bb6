/*
 * Builds the Bullet shape of a body from its solids and keeps it up to date. BuildShape makes a
 * compound with one child for each entry of parts, in the same order, and gives the body its mass,
 * inertia and freedom to move. FollowParts later moves the children whose solids have shifted.
 * Both place a child through LocalPose, so shown and centerOfMass must be right before they run.
 */
#include <algorithm>

#include "platform/physics/simulation/BodyState.h"
#include "platform/physics/simulation/Solid.h"

namespace korvane {

namespace {

/// Nothing spins more easily than a ball with this radius of gyration, which keeps thin limbs from shivering.
constexpr float kLeastGyration = 0.1f;
constexpr float kSleepingSpeed = 0.3f;
constexpr float kSleepingSpin = 1.8f;  // radians a second
constexpr float kNoticeableShift = 2e-3f;

// Adds the shift to the change in two rows of the basis; the third row follows from those two. A
// turn of 0.0015 radians about z changes both rows by that much, and the sum of 0.003 counts as a
// difference.
bool Differ(const btTransform& a, const btTransform& b) {
    const btMatrix3x3 turn = a.getBasis() - b.getBasis();
    const float change = a.getOrigin().distance(b.getOrigin()) + turn[0].length() + turn[1].length();
    return change > kNoticeableShift;
}

}  // namespace

void BodyState::BuildShape() {
    parts = solids;
    std::erase_if(parts, [](const Solid* solid) { return solid->IsTrigger() || solid->Shape().IsEmpty(); });

    // LocalPose subtracts the centre of mass, so the old one must be gone while the middle of the
    // parts is worked out.
    centerOfMass.setZero();
    btVector3 middle(0, 0, 0);
    for (const Solid* part : parts) middle += LocalPose(*part).getOrigin() / static_cast<float>(parts.size());
    centerOfMass = build.centerOfMass ? ToBullet(*build.centerOfMass) : middle;

    constexpr bool kWithTree = false;
    compound = std::make_unique<btCompoundShape>(kWithTree);
    for (const Solid* part : parts) compound->addChildShape(LocalPose(*part), part->Shape().BulletShape());
    btVector3 inertia(0, 0, 0);
    compound->calculateLocalInertia(build.mass, inertia);
    inertia.setMax(btVector3(1, 1, 1) * build.mass * kLeastGyration * kLeastGyration);

    body.setCollisionShape(compound.get());
    body.setLinearFactor(btVector3(1, 1, 1) * (build.freezePosition ? 0 : 1));
    body.setAngularFactor(build.freezeRotation ? 0 : 1);
    body.setMassProps(build.mass, inertia);
    body.setSleepingThresholds(kSleepingSpeed, kSleepingSpin);
    if (!parts.empty()) {
        body.setFriction(parts.front()->Owner().friction);
        body.setRestitution(parts.front()->Owner().bounciness);
    }
    PlaceBullet();
}

void BodyState::FollowParts() {
    for (int index = 0; index < std::ssize(parts); ++index) {
        const btTransform pose = LocalPose(*parts[index]);
        // The comparison is with the pose stored in the compound, not with the last step's, so a
        // slow drift adds up until it is applied.
        if (!Differ(pose, compound->getChildTransform(index))) continue;
        compound->updateChildTransform(index, pose);
        WakeUp();
    }
}

btTransform BodyState::LocalPose(const Solid& solid) const {
    // The solid's pose goes with the object as it is drawn, so it is measured from shown and not
    // from current, which may be ahead.
    btTransform pose = ToBullet(shown.position, shown.rotation).inverseTimes(solid.Shape().Pose());
    pose.getOrigin() -= centerOfMass;
    return pose;
}

}  // namespace korvane
