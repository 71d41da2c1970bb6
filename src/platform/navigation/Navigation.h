#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/navigation/NavPath.h"

/// Questions to the scene's navigation mesh. A point counts for the floor up to 4 m below it and 2 m beside it. One
/// that is not finite is counted as a fault and lies off the mesh, as every point does in a scene without a mesh.
namespace korvane::Navigation {

NavPath CalculatePath(const Vec3& from, const Vec3& to);

/// The nearest walkable point within `reach`.
std::optional<Vec3> SamplePosition(const Vec3& point, float reach);

/// Takes note of obstacles that have moved or gone now, rather than at the end of the frame.
void ReviewObstacles();

}  // namespace korvane::Navigation
