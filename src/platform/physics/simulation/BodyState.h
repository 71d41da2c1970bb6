#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "platform/physics/RigidBody.h"
#include "platform/physics/geometry/Bullet.h"

namespace korvane {

class Solid;
class Vehicle;
class Wheel;

/// A RigidBody as the physics world knows it. Its true pose advances in steps; its object shows a pose between the
/// last two, and whatever else is found in the object's transform is a move made by the game.
class BodyState {
public:
    enum class Mode {
        Kinematic,
        Walking,    ///< moved by a Mover; Bullet's body only holds its velocity and forces
        Simulated,  ///< in Bullet's world
    };

    explicit BodyState(RigidBody& owner);
    ~BodyState();

    static BodyState& Of(const RigidBody& body) { return *body.state; }
    /// The enabled body on the object or nearest above it.
    static BodyState* NearestAbove(Ref<SceneObject> object);

    void Join();
    void Leave();
    void Attach(Solid& solid);
    void Detach(Solid& solid);
    void AddWheel(Wheel& wheel);
    void RemoveWheel(Wheel& wheel);
    void NoteReshaped() { reshaped = true; }

    /// Catches up with the owner's fields, colliders and transform. Null when kinematic or disabled.
    btRigidBody* Refresh();
    void BeginStep();
    void EndStep(float seconds);
    /// Takes over a move made by the game.
    void AbsorbMove();
    /// Sets the object `progress` of the way from the pose before the last step to the true one.
    void Show(float progress);
    void Teleport(const Vec3& position);
    void WakeUp() { body.activate(); }

    /// Makes both bodies, and all that are linked to either, pass through each other.
    void LinkTo(const BodyState& other);
    bool IsLinkedTo(const BodyState& other) const { return chain == other.chain; }
    bool CollidesWith(const Solid& other) const;
    bool CollidesWith(const BodyState& other) const;
    uint32_t LayersMet() const;

    RigidBody& Owner() const { return owner; }
    SceneObject& Object() const { return owner.Object(); }
    bool IsSimulated() const { return mode == Mode::Simulated; }
    bool IsWalking() const { return mode == Mode::Walking; }
    btRigidBody& Simulated() { return body; }
    const btRigidBody& Simulated() const { return body; }
    /// The object's true pose.
    btTransform Pose() const { return ToBullet(current.position, current.rotation); }
    const btVector3& VelocityBeforeStep() const { return velocityBeforeStep; }
    /// The collider behind a child of the compound shape, or null.
    Solid* Part(int index) const;

private:
    struct Placement {
        Vec3 position{};
        Quat rotation{1, 0, 0, 0};
    };

    /// The fields that only a rebuild puts into effect.
    struct Build {
        float mass = 0;
        bool freezePosition = false;
        bool freezeRotation = false;
        std::optional<Vec3> centerOfMass;

        bool operator==(const Build&) const = default;
    };

    Mode WantedMode() const;
    Build WantedBuild() const;
    Solid* WalkingCapsule() const;
    void SwitchTo(Mode next);
    void RebindColliders();
    void EnterSimulation();
    void LeaveSimulation();
    void BuildShape();
    void FollowParts();
    btTransform LocalPose(const Solid& solid) const;
    void PlaceBullet();
    void StopAtWalls(const btTransform& before);
    void StepWalking(float seconds);
    void Walk(const btVector3& motion, float seconds);

    RigidBody& owner;
    Mode mode = Mode::Kinematic;
    Build build;
    bool joined = false;
    bool reshaped = false;
    bool grounded = false;
    uint32_t chain = 0;
    Placement previous, current, shown;
    btVector3 centerOfMass{0, 0, 0};
    btVector3 velocityBeforeStep{0, 0, 0};
    btTransform transformBeforeStep = btTransform::getIdentity();
    std::vector<Solid*> solids;
    std::vector<Solid*> parts;  ///< the solids that are no triggers, in the compound's order
    std::vector<Wheel*> wheels;
    std::unique_ptr<btCompoundShape> compound;
    btRigidBody body;
    std::unique_ptr<Vehicle> vehicle;
};

}  // namespace korvane
