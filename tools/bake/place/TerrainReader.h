#pragma once

#include "bake/model/Assembly.h"
#include "bake/place/Terrain.h"

namespace korvane::bake {

inline const KeyList kRegionKeys = {"spot", "line", "area", "radius", "width", "curve", "outside", "ragged"};

/// Points that name no height take that of the ground as it is so far.
Region ReadRegion(const Node& node, const Site& site);

Patches ReadPatches(const Node& node, uint32_t seed);

TerrainFeature ReadTerrainFeature(const Node& node, const Site& site);

}  // namespace korvane::bake
