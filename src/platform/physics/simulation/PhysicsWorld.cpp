/*
 * Runs the physics turns of the frame around Bullet's world and turns what Bullet found into
 * touches. `Step` readies bodies and joints, lets Bullet simulate, notes contacts and trigger
 * overlaps, and announces them last, when bodies have their new places. Between steps `ShowBodies`
 * and `SettleWalkers` show bodies at a fraction of the step. These turns share `moving`, whose
 * order `SetMoving` keeps.
 */
#include "platform/physics/simulation/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/physics/simulation/BodyState.h"
#include "platform/physics/simulation/JointState.h"
#include "platform/physics/simulation/Solid.h"
#include "platform/scene/Engine.h"

namespace korvane {

namespace {

// Bullet turns to the heap when a pool runs dry, so this bounds the memory set aside, not the
// number of contacts.
constexpr int kPooledContacts = 512;
constexpr int kSolverIterations = 12;
/// Bullet keeps points that are about to touch too.
constexpr float kInContact = 5e-3f;

Global<PhysicsWorld> theWorld;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

/// A compound has no collider of its own; its children are asked in turn.
bool ShapesMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const auto* one = static_cast<const Solid*>(first->getUserPointer());
    const auto* other = static_cast<const Solid*>(second->getUserPointer());
    return !one || !other || one->Meets(*other);
}

// A rigid body's user pointer is its `BodyState`, which finds the collider from the child index;
// other objects are the `fixed` object of a `Solid`. Callers must allow for null.
const Solid* SolidAt(const btCollisionObject& object, int child) {
    if (btRigidBody::upcast(&object)) return static_cast<const BodyState*>(object.getUserPointer())->Part(child);
    return static_cast<const Solid*>(object.getUserPointer());
}

}  // namespace

// The three callbacks are globals of Bullet and so apply to any Bullet world in the process.
// Friction is averaged, 0.2 and 0.6 giving 0.4, while the bouncier of two colliders decides the
// restitution.
PhysicsWorld::PhysicsWorld() : configuration(SmallPools()) {
    dynamics.getSolverInfo().m_numIterations = kSolverIterations;
    gCompoundChildShapePairCallback = ShapesMeet;
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getFriction() + b->getFriction()) / 2;
    };
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
    Engine::At(Phase::Physics).Connect(*this, &PhysicsWorld::Step);
    Engine::At(Phase::AfterPhysics).Connect(*this, &PhysicsWorld::ShowBodies);
    Engine::At(Phase::Navigation).Connect(*this, &PhysicsWorld::SettleWalkers);
}

PhysicsWorld& PhysicsWorld::Get() { return *theWorld; }

void PhysicsWorld::SetMoving(BodyState& body, bool isMoving) {
    // Erased even when it is about to be inserted again, so a repeated call makes no duplicate and
    // a body that has changed its place in the tree is sorted anew.
    std::erase(moving, &body);
    if (!isMoving) return;
    const auto firstBelow =
        std::ranges::find_if(moving, [&](const BodyState* other) { return other->Object().IsWithin(body.Object()); });
    // Going in just before the first body below it is enough: whatever is above this body is also
    // above that one, and so already stands earlier.
    moving.insert(firstBelow, &body);
}

void PhysicsWorld::ReleaseJointsOf(const btRigidBody& body) {
    // `Release` runs while `joints` is being walked, so it must not add to the list or remove from
    // it.
    for (JointState* joint : joints) {
        if (joint->Holds(body)) joint->Release();
    }
}

void PhysicsWorld::ForgetContacts() {
    for (BodyState* body : moving) body->NoteReshaped();
}

// The order matters: contacts are read straight after the simulation that made them, and overlaps
// are tested after all bodies have ended their step and been shown at its end.
void PhysicsWorld::Step() {
    for (BodyState* body : bodies) body->Refresh();
    for (BodyState* body : moving) body->BeginStep();
    if (dynamics.getNumCollisionObjects() > 0) {
        for (JointState* joint : joints) joint->BeginStep();
        constexpr int kNoSubsteps = 0;
        // With no substeps Bullet advances by exactly the time given, once, and keeps no remainder
        // of its own.
        dynamics.stepSimulation(Time::kPhysicsStep, kNoSubsteps);
        NoteContacts();
    }
    for (BodyState* body : moving) body->EndStep(Time::kPhysicsStep);
    for (BodyState* body : moving) body->Show(1);
    NoteOverlaps();
    touches.Announce();
}

void PhysicsWorld::NoteContacts() {
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        for (int number = 0; number < manifold.getNumContacts(); ++number) {
            const btManifoldPoint& point = manifold.getContactPoint(number);
            // A point 0.01 apart is dropped if it carried no impulse but kept if it did, so a
            // quick bounce that has already parted still counts.
            if (point.getDistance() > kInContact && point.getAppliedImpulse() <= 0) continue;
            const Solid* first = SolidAt(*manifold.getBody0(), point.m_index0);
            const Solid* second = SolidAt(*manifold.getBody1(), point.m_index1);
            if (!first || !second) continue;
            touches.NoteContact(*first, *second, point.getPositionWorldOnB(), point.m_normalWorldOnB,
                                point.getAppliedImpulse());
        }
    }
}

// Bounds from the index narrow the search before the exact test. `Meets` refuses two triggers, so
// a pair is noted from one side. The trigger can be taken as a single convex because `Solid::Sync`
// makes a hull of a trigger's mesh.
void PhysicsWorld::NoteOverlaps() {
    for (Solid* trigger : triggers) {
        // The search box comes from the trigger's own shape, which may be stale; the others are
        // synced by `Within`.
        trigger->Sync();
        if (trigger->Shape().IsEmpty()) continue;
        for (const Solid* other : solids.Within(trigger->Shape().Box(), layers.MetBy(trigger->Layer()))) {
            if ((trigger->IsScenery() && other->IsScenery()) || !trigger->Meets(*other)) continue;
            if (other->Shape().Overlaps(trigger->Shape().AsConvex())) touches.NoteOverlap(*trigger, *other);
        }
    }
}

// The passes must stay apart. All bodies absorb their moves before the first is shown, so nothing
// that `Show` does can be absorbed as a move in the same turn.
void PhysicsWorld::ShowBodies() {
    for (BodyState* body : moving) {
        if (!body->Owner().isKinematic) body->AbsorbMove();
    }
    for (BodyState* body : moving) {
        if (!body->Owner().isKinematic) body->Show(Time::PhysicsStepFraction());
    }
}

// Before `OnLateFrame`, so that a camera never follows its walker into a wall.
void PhysicsWorld::SettleWalkers() {
    // Goes over a copy, so that a change to `moving` during `Refresh` cannot upset the loop.
    for (BodyState* body : std::vector(moving)) {
        if (body->IsWalking() && body->Refresh()) body->Show(Time::PhysicsStepFraction());
    }
}

}  // namespace korvane
