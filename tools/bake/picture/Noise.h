#pragma once

#include "platform/core/Math.h"

/// Noise for painting. All of it repeats where `at` passes 1, so that pictures made from it tile.
namespace korvane::bake::noise {

/// From 0 to 1, the same for the same arguments.
float Scatter(int x, int y, int seed);

/// Smooth waves, `cells` of them to a tile, from about -1 to 1.
float Waves(Vec2 at, glm::ivec2 cells, int seed);
/// `octaves` layers of waves, each twice as fine and about half as strong as the last.
float Clouds(Vec2 at, glm::ivec2 cells, int octaves, int seed);

struct Cell {
    Vec2 offset;   ///< from the nearest of the scattered points, in cells
    float edge;    ///< about the distance to the border with the next cell
    float chance;  ///< from 0 to 1, the same all over the cell
};

Cell Cells(Vec2 at, glm::ivec2 cells, int seed);

/// 0 before `from`, 1 beyond `to`, and smooth between; `to` may be the smaller.
float Ramp(float from, float to, float value);

}  // namespace korvane::bake::noise
