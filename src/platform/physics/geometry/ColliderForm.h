#pragma once

#include <memory>

#include "platform/core/Math.h"

class btCollisionShape;

namespace korvane {

class TriangleTree;

/// A collider's shape as plain values, so that a change is seen by comparing.
struct ColliderForm {
    enum class Kind { None, Box, Sphere, Capsule, Mesh, Hull };

    Kind kind = Kind::None;
    Vec3 center{};
    Vec3 size{1, 1, 1};  ///< a box's edges, a mesh's scale
    float radius = 0;
    float height = 0;
    int axis = 1;
    std::shared_ptr<const TriangleTree> triangles;

    ColliderForm Scaled(const Vec3& scale) const;
    /// Equal but for the centre, and for the noise that turning leaves in a scale.
    bool SameShape(const ColliderForm& other) const;
    bool IsSound() const;
    /// Of a ball that fits inside.
    float InnerRadius() const;
    /// Around the origin: the centre is left to the pose.
    std::unique_ptr<btCollisionShape> MakeShape() const;
};

}  // namespace korvane
