/*
 * Answers queries about the colliders in the physics world and sets which of them ignore each
 * other. Rays, lines and spheres are all treated as capsules, so the casts meet in `CapsuleCast`
 * and the overlap tests in `Overlapping`. `IsInside` adds a test of its own for meshes, which
 * looks at the sides of triangles through `SideSeen`.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/Finite.h"
#include "platform/physics/simulation/BodyState.h"
#include "platform/physics/simulation/PhysicsWorld.h"
#include "platform/physics/simulation/Solid.h"

namespace korvane::Physics {

namespace {

constexpr float kLongestCast = 2000;
/// Where one shape stands on another, their faces lie this close together.
constexpr float kCoincident = 0.02f;

std::vector<Solid*> Overlapping(const Vec3& end1, const Vec3& end2, float radius, LayerMask mask) {
    if (!AcceptFinite("an overlap", end1, end2, radius)) return {};
    const Convex probe = Convex::Capsule(ToBullet(end1), ToBullet(end2), std::max(radius, 0.f));
    // The boxes and the mask give the candidates, and the exact shapes then sort them out.
    // `erase_if` keeps the order of those left, on which `OverlapSphere` relies.
    std::vector<Solid*> found = PhysicsWorld::Get().solids.Within(probe.Box(), mask.Bits());
    std::erase_if(found, [&](const Solid* solid) { return !solid->Shape().Overlaps(probe); });
    return found;
}

/// Which side of a mesh's triangle comes first along a ray, if any does.
std::optional<PlacedShape::Side> SideSeen(const btVector3& from, const btVector3& direction, LayerMask mask) {
    using Side = PlacedShape::Side;
    // A capsule of no radius along the whole ray gives the box in which meshes are looked for.
    const Aabb way = Convex::Capsule(from, from + direction * kLongestCast, 0).Box();
    std::optional<Side> seen;
    float nearest = kLongestCast;
    for (const Solid* solid : PhysicsWorld::Get().solids.Within(way, mask.Bits())) {
        if (!solid->Shape().IsMesh()) continue;
        for (const Side side : {Side::Front, Side::Back}) {
            // Where a mesh stands on the ground, its underside and the ground nearly coincide.
            // With the ground's front at 5.00 and the underside's back at 5.01, the front counts
            // as 5.02 and the back wins, so a point within the mesh is not taken to be above open
            // ground.
            const float handicap = side == Side::Front ? kCoincident : 0;
            const std::optional<Impact> impact = solid->Shape().CastRayAtMesh(from, direction, nearest, side);
            if (!impact || impact->distance + handicap >= nearest) continue;
            nearest = impact->distance + handicap;
            seen = side;
        }
    }
    return seen;
}

}  // namespace

std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float distance, LayerMask mask) {
    return CapsuleCast(origin, origin, 0, direction, distance, mask);
}

std::optional<RayHit> Linecast(const Vec3& from, const Vec3& to, LayerMask mask) {
    // The direction is not of unit length, which the cast allows. Equal ends give a zero direction
    // and so no hit.
    return Raycast(from, to - from, Distance(from, to), mask);
}

std::optional<RayHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                 LayerMask mask) {
    return CapsuleCast(origin, origin, radius, direction, distance, mask);
}

std::optional<RayHit> CapsuleCast(const Vec3& end1, const Vec3& end2, float radius, const Vec3& direction,
                                  float distance, LayerMask mask) {
    // Capping comes before the check, so an infinite distance becomes 2000 and passes. NaN is not
    // replaced, because `std::min` returns its first argument when the comparison fails, and the
    // check then refuses it.
    const float reach = std::min(distance, kLongestCast);
    if (!AcceptFinite("a cast", end1, end2, radius, direction, reach)) return std::nullopt;
    const Vec3 heading = Normalized(direction);
    if (heading == kZero || reach <= 0) return std::nullopt;

    // A negative radius counts as 0, as it does in `Overlapping`.
    const Convex probe = Convex::Capsule(ToBullet(end1), ToBullet(end2), std::max(radius, 0.f));
    const std::optional<SolidImpact> impact =
        PhysicsWorld::Get().solids.Cast(probe, ToBullet(heading), reach, mask.Bits());
    if (!impact) return std::nullopt;
    return RayHit{impact->solid->Owner(), FromBullet(impact->point), FromBullet(impact->normal), impact->distance};
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask mask) {
    std::vector<Ref<Collider>> colliders;
    for (const Solid* solid : Overlapping(center, center, radius, mask)) colliders.emplace_back(solid->Owner());
    return colliders;
}

bool CheckSphere(const Vec3& center, float radius, LayerMask mask) {
    return CheckCapsule(center, center, radius, mask);
}

bool CheckCapsule(const Vec3& end1, const Vec3& end2, float radius, LayerMask mask) {
    return !Overlapping(end1, end2, radius, mask).empty();
}

// The back of a triangle overhead may be a roof with no underside, so over ground the look around must agree.
BodyCount CountBodies() {
    BodyCount count;
    for (const BodyState* body : PhysicsWorld::Get().MovingBodies()) {
        // Bodies that are not simulated are left out of both counts, so `awake` can never exceed
        // `simulated`.
        if (!body->IsSimulated()) continue;
        ++count.simulated;
        if (body->Simulated().isActive()) ++count.awake;
    }
    return count;
}

bool IsInside(const Vec3& point, LayerMask mask) {
    if (!AcceptFinite("Physics::IsInside", point)) return false;
    // Meshes are left to the rays below, and triggers do not enclose anything.
    const auto encloses = [](const Solid* solid) { return !solid->IsTrigger() && !solid->Shape().IsMesh(); };
    if (std::ranges::any_of(Overlapping(point, point, 0, mask), encloses)) return true;

    const auto sees = [&](const Vec3& direction, PlacedShape::Side side) {
        // A ray that meets no mesh gives an empty optional, which equals neither side, so seeing
        // nothing never counts as seeing a back.
        return SideSeen(ToBullet(point), ToBullet(direction), mask) == side;
    };
    const Vec3 around[] = {kRight, -kRight, kForward, -kForward};
    if (!sees(kUp, PlacedShape::Side::Back)) return false;
    // Without a front below, the back overhead is enough. Someone on the ground under a one-sided
    // roof sees a front below and no backs around, so the answer is false; within a closed mesh
    // all four looks meet backs and it is true.
    return !sees(-kUp, PlacedShape::Side::Front) ||
           std::ranges::all_of(around, [&](const Vec3& way) { return sees(way, PlacedShape::Side::Back); });
}

void IgnoreLayers(int first, int second, bool ignore) {
    // Leaves the known contacts alone when the rule does not change, as `ForgetContacts` is only
    // needed after a real change.
    if (LayersIgnored(first, second) == ignore) return;
    PhysicsWorld::Get().layers.Ignore(first, second, ignore);
    PhysicsWorld::Get().ForgetContacts();
}

bool LayersIgnored(int first, int second) { return !PhysicsWorld::Get().layers.Meet(first, second); }

void IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    // Each solid is told of the other, so the rule can be found from either one.
    Solid::Of(first).Ignore(Solid::Of(second), ignore);
    Solid::Of(second).Ignore(Solid::Of(first), ignore);
}

}  // namespace korvane::Physics
