#pragma once

#include <memory>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/scene/Component.h"

namespace korvane {

class RigidBody;
class Solid;
struct ColliderForm;

/// Gives its object a shape that queries meet and bodies run into. It follows the object's transform, scale and
/// layer at once, and belongs to the nearest RigidBody on or above the object.
class Collider : public Component {
public:
    /// A trigger stops nothing; it reports the bodies and controllers inside it. Two triggers never meet.
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;

    Collider();
    ~Collider() override;

    /// Call after changing any field in play.
    void Refresh();

    /// Null for scenery.
    Ref<RigidBody> Body() const;
    /// The world-aligned box around the shape.
    Bounds WorldBounds() const;
    /// The point of the shape that is nearest to `point`, which is its own answer when inside.
    Vec3 ClosestPoint(const Vec3& point) const;
    /// `end1` and `end2` are the centres of the capsule's caps.
    bool OverlapsCapsule(const Vec3& end1, const Vec3& end2, float radius) const;
    /// Adds its surface as it stands in the world, roughly where it is round.
    void AddTriangles(TriangleSoup& soup) const;

private:
    friend class Solid;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    virtual ColliderForm Form() const = 0;

    std::unique_ptr<Solid> solid;
};

class BoxCollider : public Collider {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};

private:
    ColliderForm Form() const override;
};

class SphereCollider : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;

private:
    ColliderForm Form() const override;
};

enum class CapsuleAxis { X, Y, Z };
KORVANE_ENUM(CapsuleAxis, X, Y, Z);

class CapsuleCollider : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;
    float height = 2;  ///< from tip to tip
    CapsuleAxis axis = CapsuleAxis::Y;

private:
    ColliderForm Form() const override;
};

/// Rays meet only the fronts of its triangles.
class MeshCollider : public Collider {
public:
    CollisionMesh mesh;
    /// Use the convex hull of the triangles, as a trigger and a collider under a RigidBody always do.
    bool convex = false;

private:
    ColliderForm Form() const override;
};

}  // namespace korvane
