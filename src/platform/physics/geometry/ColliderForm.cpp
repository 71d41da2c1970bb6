/*
 * Scales a collider's plain values to world size and builds the matching Bullet shape from them.
 * Scaled comes first, because its lower limits on size, radius and height are what the shape
 * makers rely on. SameShape then tells whether a shape built from earlier values still serves.
 */
#include "platform/physics/geometry/ColliderForm.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/geometry/Bullet.h"
#include "platform/physics/geometry/TriangleTree.h"

namespace korvane {

namespace {

constexpr float kSmallest = 0.01f;
constexpr float kEdgeRounding = 0.01f;
constexpr float kNoise = 1e-3f;
constexpr float kHullInnerRadius = 0.1f;

float Least(const Vec3& v) { return std::min({v.x, v.y, v.z}); }
float Greatest(const Vec3& v) { return std::max({v.x, v.y, v.z}); }

std::unique_ptr<btCollisionShape> MakeBox(const Vec3& size) {
    auto box = std::make_unique<btBoxShape>(ToBullet(size / 2.f));
    // Bullet takes a box's margin out of its half-size, so the outer size stays. The quarter keeps
    // a core inside thin boxes: an edge of 0.01 has a half-size of 0.005 and gets a margin of
    // 0.0025.
    box->setMargin(std::min(kEdgeRounding, Least(size) / 4));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int axis) {
    // Bullet counts only the straight part between the caps: a height of 2 and a radius of 0.5
    // leave 1. Scaled keeps the height at two radii or more, so this does not fall below zero.
    const float length = height - 2 * radius;
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, length);
    return std::make_unique<btCapsuleShape>(radius, length);
}

std::unique_ptr<btCollisionShape> MakeHull(const TriangleSoup& soup, const Vec3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, which are worked out once at the end, when the margin is
    // known.
    for (const Vec3& vertex : soup.vertices) hull->addPoint(ToBullet(vertex * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(kEdgeRounding);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

ColliderForm ColliderForm::Scaled(const Vec3& scale) const {
    ColliderForm scaled = *this;
    const Vec3 stretch = glm::abs(scale);
    Vec3 across = stretch;
    // A capsule's radius follows only the axes across it. Along y, a scale of (2, 3, 1) turns
    // radius 0.5 into 1 and height 2 into 6.
    if (kind == Kind::Capsule) across[axis] = 0;
    scaled.center = center * scale;
    scaled.size = glm::max(glm::abs(size) * stretch, Vec3(kSmallest));
    // Meshes and hulls keep the sign of the scale, so that they can be mirrored; other kinds keep
    // a positive size.
    if (triangles) scaled.size *= glm::mix(Vec3(1), Vec3(-1), glm::lessThan(scale, Vec3(0)));
    scaled.radius = std::max(radius * Greatest(across), kSmallest);
    scaled.height = std::max(height * stretch[axis], 2 * scaled.radius);
    return scaled;
}

bool ColliderForm::SameShape(const ColliderForm& other) const {
    // Triangles are compared by pointer, so another tree with equal triangles counts as a new
    // shape.
    return kind == other.kind && axis == other.axis && triangles == other.triangles &&
           Greatest(glm::abs(size - other.size)) < kNoise && std::abs(radius - other.radius) < kNoise &&
           std::abs(height - other.height) < kNoise;
}

bool ColliderForm::IsSound() const { return IsFinite(center) && IsFinite(size) && std::isfinite(radius + height); }

float ColliderForm::InnerRadius() const {
    if (triangles) return kHullInnerRadius;
    return kind == Kind::Box ? Least(size) / 2 : radius;
}

std::unique_ptr<btCollisionShape> ColliderForm::MakeShape() const {
    switch (kind) {
        case Kind::Box: return MakeBox(size);
        case Kind::Sphere: return std::make_unique<btSphereShape>(radius);
        case Kind::Capsule: return MakeCapsule(radius, height, axis);
        // The scaled shape only points to the tree's shape, so the triangles must outlive it.
        case Kind::Mesh: return std::make_unique<btScaledBvhTriangleMeshShape>(&triangles->Shape(), ToBullet(size));
        case Kind::Hull: return MakeHull(triangles->Triangles(), size);
        case Kind::None: break;
    }
    return nullptr;
}

}  // namespace korvane
