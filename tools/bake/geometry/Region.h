#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace korvane::bake {

/// A point's x and z.
inline Vec2 Plan(Vec3 point) { return {point.x, point.z}; }

/// A part of the map: whatever is within `radius` of a point, a line or an area. With no points, all of it.
class Region {
public:
    struct Reading {
        /// From the region's border; negative inside.
        float distance;
        /// Of the nearest point on its line.
        float height = 0;
    };

    Region() = default;
    Region(std::vector<Vec3> points, float radius, bool isArea = false);

    /// Swaps inside and outside.
    bool inverted = false;
    /// How far the border wanders, in metres.
    float ragged = 0;

    /// Exact within `reach` of the border; further off, only the sign holds.
    Reading Measure(Vec2 point, float reach) const;
    bool Contains(Vec2 point) const { return Measure(point, 0).distance <= 0; }

    const std::vector<Vec3>& Points() const { return points; }
    float Radius() const { return radius; }

private:
    /// A circle round a few consecutive pieces of the line.
    struct Run {
        Vec2 centre;
        float radius;
        size_t first, last;
    };

    Reading Nearest(Vec2 point, float reach) const;

    std::vector<Vec3> points;
    std::vector<Vec2> area;
    std::vector<Run> runs;
    float radius = 0;
};

}  // namespace korvane::bake
