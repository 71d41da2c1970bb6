#pragma once

#include <array>
#include <optional>

#include "platform/physics/geometry/Bullet.h"

class btConvexShape;

namespace korvane {

/// Everything within `margin` of a convex core: a point for a sphere, a segment for a capsule, and so on.
struct Convex {
    btTransform pose = btTransform::getIdentity();
    float margin = 0;
    const btConvexShape* core = nullptr;  ///< when null, the core is spanned by the corners
    std::array<btVector3, 3> corners;     ///< relative to the pose

    static Convex Capsule(const btVector3& end1, const btVector3& end2, float radius);
    static Convex Sphere(const btVector3& center, float radius) { return Capsule(center, center, radius); }
    static Convex Triangle(const btVector3& a, const btVector3& b, const btVector3& c);

    void Shift(const btVector3& offset) { pose.getOrigin() += offset; }
    Aabb Box() const;
};

/// How a probe lies to an obstacle.
struct Gap {
    float distance = 0;  ///< between their surfaces; negative when they overlap
    btVector3 normal;    ///< from the obstacle towards the probe
    btVector3 point;     ///< on the obstacle
};

/// Where a moving probe first touches an obstacle.
struct Impact {
    float distance = 0;
    btVector3 normal;
    btVector3 point;
};

/// What a sweep makes of an obstacle that it starts in.
enum class StartInside { Ignore, Block };

bool Overlap(const Convex& probe, const Convex& obstacle);
/// Nothing when even the cores overlap.
std::optional<Gap> ShallowGap(const Convex& probe, const Convex& obstacle);
/// Where the cores overlap, the normal is the way out. The probe must be a sphere or a capsule.
Gap MeasureGap(const Convex& probe, const Convex& obstacle);
/// `direction` is of unit length. One of the two must have a margin.
std::optional<Impact> Sweep(Convex probe, const btVector3& direction, float reach, const Convex& obstacle,
                            StartInside startInside);

}  // namespace korvane
