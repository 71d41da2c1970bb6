#pragma once

#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/simulation/Broadphase.h"
#include "platform/physics/simulation/LayerMatrix.h"
#include "platform/physics/simulation/SolidIndex.h"
#include "platform/physics/simulation/Touches.h"

namespace korvane {

class BodyState;
class JointState;

/// All the enabled physics components, and their turns in the frame.
class PhysicsWorld : public Referable {
public:
    PhysicsWorld();

    static PhysicsWorld& Get();

    uint32_t NextSerial() { return ++lastSerial; }
    /// The bodies that are not kinematic, each after those above it in the tree.
    const std::vector<BodyState*>& MovingBodies() const { return moving; }
    void SetMoving(BodyState& body, bool isMoving);
    void ReleaseJointsOf(const btRigidBody& body);
    /// For a change in what meets what; it wakes every body.
    void ForgetContacts();

    LayerMatrix layers;
    SolidIndex solids;
    Touches touches;
    std::vector<Solid*> triggers;
    std::vector<BodyState*> bodies;
    std::vector<JointState*> joints;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    Broadphase broadphase{*this};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

private:
    void Step();
    void NoteContacts();
    void NoteOverlaps();
    void ShowBodies();
    void SettleWalkers();

    std::vector<BodyState*> moving;
    uint32_t lastSerial = 0;
};

}  // namespace korvane
