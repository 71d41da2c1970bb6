#pragma once

#include <functional>

#include "bake/core/Node.h"
#include "bake/tables/PresetTable.h"
#include "state/Identifiers.h"

namespace korvane::bake {

/// Reads `[x, y, z]`, where y may stand for the ground.
using PointReader = std::function<Vec3(const Node& point)>;

/// One mission's entry in the level configuration, from its waves.yaml. A soldier's `patrol` picks one of the
/// `patrolRoutes` that the mission's scene lists as its controller's `wayPoints`.
Json BakeLevel(AllMissions mission, const Node& file, const PresetTable& presets, const PointReader& readPoint,
               int patrolRoutes);

}  // namespace korvane::bake
