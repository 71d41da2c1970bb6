#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>

#include "platform/physics/Joint.h"

namespace korvane {

/// A Joint as the physics world knows it. Bullet's constraint exists only while the joint's own body is simulated.
class JointState {
public:
    /// Takes the present pose for the one that the limits are measured from.
    explicit JointState(Joint& joint);

    void BeginStep();
    void Release();
    bool Holds(const btRigidBody& body) const;

private:
    void Connect(btRigidBody& ownBody, btRigidBody* otherBody);
    void SetLimits();
    void Buckle(btRigidBody& ownBody, const btMatrix3x3& axes) const;

    Joint& joint;
    Ref<RigidBody> own;
    Ref<RigidBody> connected;
    btQuaternion restRotation;  ///< in the connected body's space
    btTransform socket;         ///< the same with the anchor, as of connecting
    bool limp = false;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace korvane
