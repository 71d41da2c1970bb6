/*
 * Measures how a round probe lies to a convex obstacle and how far it can move before touching it.
 * Both are treated as a core plus a margin: Bullet finds the distance between the cores, and the
 * margins are subtracted afterwards. ShallowGap does this while the cores are apart, and the other
 * queries build on it. MeasureGap adds ways to find a depth once the cores meet, while Sweep
 * repeats ShallowGap as it advances the probe.
 */
#include "platform/physics/geometry/Convex.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace korvane {

namespace {

// Surfaces this close count as touching, and cores this close count as overlapping.
constexpr float kTouching = 5e-4f;
/// A probe that touches a surface and moves at a flatter angle than this sine only brushes it.
constexpr float kBrushing = 0.02f;
/// Long distances come out up to a ten-thousandth too long, so a long advance stops short.
constexpr float kLongAdvance = 1;
constexpr float kLongAdvanceShare = 0.998f;
constexpr int kMostAdvances = 24;

// Lends Bullet a shape for the core: the convex's own, or a triangle made from its corners. That
// triangle lives inside this object, so the pointer from Get is good only as long as the object
// is.
class CoreShape {
public:
    explicit CoreShape(const Convex& convex) : shape(convex.core) {
        if (!shape) shape = &triangle.emplace(convex.corners[0], convex.corners[1], convex.corners[2]);
    }

    const btConvexShape* Get() const { return shape; }

private:
    std::optional<btTriangleShape> triangle;
    const btConvexShape* shape;
};

// Pushes the probe out through the front of the triangle, even when its core has passed behind.
// The deeper end decides: with a margin of 0.5 and that end 0.1 behind the face, the distance is
// -0.6. The corners need no rotation, because Triangle leaves the pose unrotated.
Gap OutOfTriangle(const Convex& probe, const Convex& triangle) {
    const btVector3 normal = triangle.corners[1].cross(triangle.corners[2]).safeNormalize();
    const btVector3 end1 = probe.pose * probe.corners[0];
    const btVector3 end2 = probe.pose * probe.corners[1];
    const btVector3& deepest = normal.dot(end1) < normal.dot(end2) ? end1 : end2;
    const float height = normal.dot(deepest - triangle.pose.getOrigin());
    return {height - probe.margin, normal, deepest - normal * height};
}

}  // namespace

Convex Convex::Capsule(const btVector3& end1, const btVector3& end2, float radius) {
    // A repeated corner flattens the triangle into a segment, and two equal ends make it a point,
    // which is how Sphere is built.
    Convex capsule = Triangle(end1, end2, end2);
    capsule.margin = radius;
    return capsule;
}

Convex Convex::Triangle(const btVector3& a, const btVector3& b, const btVector3& c) {
    return {.pose = btTransform(btMatrix3x3::getIdentity(), a), .corners = {btVector3(0, 0, 0), b - a, c - a}};
}

Aabb Convex::Box() const {
    Aabb box{pose.getOrigin(), pose.getOrigin()};
    if (core) {
        // Bullet's bounds already include the shape's margin, so it is not added again.
        core->getAabb(pose, box.low, box.high);
        return box;
    }
    for (const btVector3& corner : corners) {
        box.low.setMin(pose * corner);
        box.high.setMax(pose * corner);
    }
    return box.Grown(margin);
}

bool Overlap(const Convex& probe, const Convex& obstacle) {
    const std::optional<Gap> gap = ShallowGap(probe, obstacle);
    return !gap || gap->distance <= 0;
}

std::optional<Gap> ShallowGap(const Convex& probe, const Convex& obstacle) {
    btGjkEpaSolver2::sResults found;
    const btVector3 guess = probe.pose.getOrigin() - obstacle.pose.getOrigin();
    const bool apart = btGjkEpaSolver2::Distance(CoreShape(probe).Get(), probe.pose, CoreShape(obstacle).Get(),
                                                 obstacle.pose, guess, found);
    if (!apart || found.distance < kTouching) return std::nullopt;
    // Bullet gives the normal in the first shape's space, here the probe's, but the witness points
    // in the world's. The obstacle's witness lies on its core and is moved out to the surface by
    // the margin.
    const btVector3 normal = probe.pose.getBasis() * found.normal;
    return Gap{found.distance - probe.margin - obstacle.margin, normal, found.witnesses[1] + normal * obstacle.margin};
}

Gap MeasureGap(const Convex& probe, const Convex& obstacle) {
    if (const std::optional<Gap> gap = ShallowGap(probe, obstacle)) return *gap;
    if (!obstacle.core) return OutOfTriangle(probe, obstacle);

    constexpr bool kWithMargins = false;
    const btVector3 up(0, 1, 0);
    const float margins = probe.margin + obstacle.margin;
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Penetration(CoreShape(probe).Get(), probe.pose, obstacle.core, obstacle.pose, up, found,
                                      kWithMargins)) {
        // Without a depth from Bullet, only the margins are known to overlap, and up serves as the
        // way out.
        return {-margins, up, probe.pose.getOrigin()};
    }
    // Bullet's distance is negative here: cores 0.2 deep with margins of 0.54 give -0.74.
    return {found.distance - margins, probe.pose.getBasis() * found.normal, found.witnesses[1]};
}

// The plane through the nearest point parts the two, so the probe can always advance as far as that plane.
std::optional<Impact> Sweep(Convex probe, const btVector3& direction, float reach, const Convex& obstacle,
                            StartInside startInside) {
    std::optional<Gap> gap = ShallowGap(probe, obstacle);
    // Overlapping cores give no normal, so they yield nothing in either mode; Block matters for
    // overlapping margins.
    if (!gap || (gap->distance < -kTouching && startInside == StartInside::Ignore)) return std::nullopt;
    // Lets a probe that already touches a surface slide along it or leave it, instead of being
    // stopped at distance zero.
    if (gap->distance < kTouching && -gap->normal.dot(direction) < kBrushing) return std::nullopt;

    float travelled = 0;
    for (int advances = 0; advances < kMostAdvances && gap->distance >= kTouching; ++advances) {
        const float closing = -gap->normal.dot(direction);
        if (closing <= 0) return std::nullopt;
        // Moving at a slant takes longer to close the gap: 0.5 at a closing share of 0.5 allows 1.
        // Head-on, a gap of 2 allows 1.996, and the next round covers the rest.
        const float advance = gap->distance / closing * (gap->distance > kLongAdvance ? kLongAdvanceShare : 1);
        travelled += advance;
        if (travelled > reach) return std::nullopt;
        probe.Shift(direction * advance);
        const std::optional<Gap> next = ShallowGap(probe, obstacle);
        // The step ended with the cores touching, so the last gap that had a normal describes the
        // impact.
        if (!next) break;
        gap = next;
    }
    return Impact{travelled, gap->normal, gap->point};
}

}  // namespace korvane
