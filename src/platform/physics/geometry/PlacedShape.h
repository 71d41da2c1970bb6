#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/physics/CollisionMesh.h"
#include "platform/physics/geometry/ColliderForm.h"
#include "platform/physics/geometry/Convex.h"

namespace korvane {

/// A collider's shape where it stands in the world, and the geometric questions that can be put to it.
class PlacedShape {
public:
    enum class Side { Front, Back };

    /// Answers whether it had to make a new Bullet shape. `scaledForm` is in metres along the object's axes.
    bool Place(const ColliderForm& scaledForm, const btTransform& objectPose);

    bool IsEmpty() const { return !shape; }
    bool IsMesh() const { return form.kind == ColliderForm::Kind::Mesh; }
    const ColliderForm& Form() const { return form; }
    btCollisionShape* BulletShape() const { return shape.get(); }
    const btTransform& Pose() const { return pose; }
    const Aabb& Box() const { return box; }

    /// For any shape but a mesh.
    Convex AsConvex() const;
    /// Visits the shape itself or, of a mesh, the triangles that `probe` may touch as it moves by `motion`.
    void ForEachPiece(const Aabb& probe, const btVector3& motion,
                      const std::function<void(const Convex&)>& visit) const;

    bool Overlaps(const Convex& probe) const;
    std::optional<Impact> CastRay(const btVector3& origin, const btVector3& direction, float reach) const;
    /// For a mesh. The normal is the triangle's own, so it points along the ray for the back of one.
    std::optional<Impact> CastRayAtMesh(const btVector3& origin, const btVector3& direction, float reach,
                                        Side side) const;
    std::optional<Impact> Cast(const Convex& probe, const btVector3& direction, float reach,
                               StartInside startInside) const;
    /// A mesh answers with the nearest point of its bounds.
    btVector3 ClosestPoint(const btVector3& point) const;
    void AddTriangles(TriangleSoup& soup) const;

private:
    btVector3 ToMesh(const btVector3& point) const { return pose.invXform(point) / ToBullet(form.size); }

    ColliderForm form;
    std::unique_ptr<btCollisionShape> shape;
    btTransform pose = btTransform::getIdentity();
    Aabb box;
};

}  // namespace korvane
