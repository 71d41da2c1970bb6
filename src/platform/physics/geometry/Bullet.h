/*
 * Converts between the platform's vectors and quaternions and Bullet's, and gives the
 * world-aligned box that bounds shapes and probes.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/Math.h"

namespace korvane {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quat is built with w first, whereas btQuaternion takes it last.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// A world-aligned box.
struct Aabb {
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};

    btVector3 Center() const { return (low + high) / 2; }
    btVector3 Extents() const { return (high - low) / 2; }
    Aabb Grown(const btVector3& by) const { return {low - by, high + by}; }
    Aabb Grown(float by) const { return Grown({by, by, by}); }
    // Bounds that merely touch count as overlapping: where one box ends at x = 1 and the other
    // begins there, they still meet on that axis.
    bool Overlaps(const Aabb& other) const {
        return low.x() <= other.high.x() && other.low.x() <= high.x() && low.y() <= other.high.y() &&
               other.low.y() <= high.y() && low.z() <= other.high.z() && other.low.z() <= high.z();
    }
};

}  // namespace korvane
