/*
 * Connects collider components to the `Solid` that stands for each of them in the physics world.
 * Component callbacks tell the solid when to join, leave, bind to a body or note a change.
 * Questions about the shape call `Sync` first, so that they are answered for the current transform
 * and fields. Each collider type describes itself through `Form`.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Finite.h"
#include "platform/physics/simulation/BodyState.h"
#include "platform/physics/simulation/Solid.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(BoxCollider, FIELDS(isTrigger, friction, bounciness, center, size));
KORVANE_COMPONENT(SphereCollider, FIELDS(isTrigger, friction, bounciness, center, radius));
KORVANE_COMPONENT(CapsuleCollider, FIELDS(isTrigger, friction, bounciness, center, radius, height, axis));
KORVANE_COMPONENT(MeshCollider, FIELDS(isTrigger, friction, bounciness, mesh, convex));

// The derived collider does not exist yet at this point, so the constructor of `Solid` must not
// call `Form`, which is still pure virtual here.
Collider::Collider() : solid(std::make_unique<Solid>(*this)) {}

// Defined here because the header only declares `Solid`, and `unique_ptr` needs the full type to
// delete it.
Collider::~Collider() = default;

// Takes the same route as a moved object: a changed field and a changed transform both leave the
// solid out of date.
void Collider::Refresh() { solid->NoteMoved(); }

Ref<RigidBody> Collider::Body() const { return solid->Body() ? &solid->Body()->Owner() : nullptr; }

Bounds Collider::WorldBounds() const {
    solid->Sync();
    return {FromBullet(solid->Shape().Box().low), FromBullet(solid->Shape().Box().high)};
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    // A point that is not finite is reported as a fault and answered with the object's position,
    // so callers still get a usable value.
    if (!AcceptFinite("Collider::ClosestPoint", point)) return Position();
    solid->Sync();
    return FromBullet(solid->Shape().ClosestPoint(ToBullet(point)));
}

bool Collider::OverlapsCapsule(const Vec3& end1, const Vec3& end2, float radius) const {
    if (!AcceptFinite("Collider::OverlapsCapsule", end1, end2, radius)) return false;
    solid->Sync();
    // An empty shape overlaps nothing and is ruled out before the test.
    return !solid->Shape().IsEmpty() &&
           solid->Shape().Overlaps(Convex::Capsule(ToBullet(end1), ToBullet(end2), radius));
}

void Collider::AddTriangles(TriangleSoup& soup) const {
    solid->Sync();
    solid->Shape().AddTriangles(soup);
}

void Collider::OnEnable() { solid->Join(); }

void Collider::OnDisable() { solid->Leave(); }

void Collider::OnMoved() { solid->NoteMoved(); }

// A new parent can change which RigidBody is the nearest one above, so the solid is bound again.
void Collider::OnParentChanged() { solid->Bind(); }

void Collider::OnLayerChanged() { solid->NoteMoved(); }

ColliderForm BoxCollider::Form() const { return {.kind = ColliderForm::Kind::Box, .center = center, .size = size}; }

ColliderForm SphereCollider::Form() const {
    return {.kind = ColliderForm::Kind::Sphere, .center = center, .radius = radius};
}

// The axis is passed as a number, X as 0, Y as 1 and Z as 2, so the order of `CapsuleAxis`
// matters.
ColliderForm CapsuleCollider::Form() const {
    return {.kind = ColliderForm::Kind::Capsule,
            .center = center,
            .radius = radius,
            .height = height,
            .axis = static_cast<int>(axis)};
}

ColliderForm MeshCollider::Form() const {
    // Without a mesh the form keeps its defaults. With one, the form shares the asset's tree
    // instead of copying the triangles.
    if (!mesh) return {};
    return {.kind = convex ? ColliderForm::Kind::Hull : ColliderForm::Kind::Mesh, .triangles = mesh->tree};
}

}  // namespace korvane
