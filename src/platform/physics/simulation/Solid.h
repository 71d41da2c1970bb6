#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/geometry/PlacedShape.h"

struct btDbvtNode;

namespace korvane {

class BodyState;

/// A collider as the physics world knows it. A move only marks it stale; `Sync` catches up when someone asks.
class Solid {
public:
    explicit Solid(Collider& collider);

    static Solid& Of(const Collider& collider) { return *collider.solid; }

    void Join();
    void Leave();
    void NoteMoved();
    /// Attaches it to the nearest body on or above its object.
    void Bind();
    void Sync();

    bool HasJoined() const { return serial != 0; }
    /// Counts up as colliders are enabled, and settles every order so that runs repeat.
    uint32_t Serial() const { return serial; }
    int Layer() const { return layer; }
    BodyState* Body() const { return body; }
    Collider& Owner() const { return collider; }
    SceneObject& Object() const { return collider.Object(); }
    /// As of the last `Sync`.
    const PlacedShape& Shape() const { return shape; }
    bool IsTrigger() const { return trigger; }
    bool IsScenery() const { return !body && !controller; }
    bool IsSimulated() const;

    /// Whether the rules let the two touch, or one report the other.
    bool Meets(const Solid& other) const;
    void Ignore(const Solid& other, bool ignore);

    /// How simulated bodies see it while it is not simulated itself: as something that cannot be pushed.
    btBroadphaseProxy& FixedProxy();
    bool HasLeftItsProxy() const { return stale || !(shape.Pose() == fixed.getWorldTransform()); }

private:
    friend class SolidIndex;

    bool Carries(const Solid& other) const;
    void SetBody(BodyState* next);
    void NoteReshaped();

    Collider& collider;
    PlacedShape shape;
    BodyState* body = nullptr;
    std::vector<Ref<Collider>> ignored;
    uint32_t serial = 0;
    int layer = 0;
    bool trigger = false;
    bool controller = false;
    bool stale = true;
    bool queued = false;
    bool paired = false;
    btDbvtNode* leaf = nullptr;
    btCollisionObject fixed;
    btBroadphaseProxy proxy;
};

}  // namespace korvane
