#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace korvane::bake {

/// Positive when the outline turns from its first axis towards its second.
float SignedArea(std::span<const Vec2> outline);

/// Cuts a simple outline, concave or not, into triangles that turn the way it does.
std::vector<glm::uvec3> Triangulate(std::span<const Vec2> outline);

/// The outline with every edge moved inwards; outwards for a negative distance.
std::vector<Vec2> InsetOutline(std::span<const Vec2> outline, float distance);

bool OutlineContains(std::span<const Vec2> outline, Vec2 point);

/// A smooth line through the points, with `steps` pieces between each two.
std::vector<Vec3> CurveThrough(std::span<const Vec3> points, int steps);

/// Points at even distances along a line, about `every` metres apart, with both its ends.
std::vector<Vec3> EvenlyAlong(std::span<const Vec3> line, float every);

/// The values spread evenly from 0 to 1, read at `share`.
float SpreadValue(std::span<const float> values, float share);

}  // namespace korvane::bake
