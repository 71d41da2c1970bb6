#pragma once

#include "bake/model/Assembly.h"

namespace korvane::bake {

/// The empty levels of detail that the keys `lods` and `cull` ask for.
std::vector<GeometryLevel> ReadDetailLevels(const Node& settings);

/// Adds the piece to each level that shows it, unwelded and with no light baked.
void PaintPiece(const Piece& piece, const Rig& rig, std::span<GeometryLevel> levels);

inline PackedColor PackColor(Vec4 color) { return Pack({color.r, color.g, color.b, color.a}); }

}  // namespace korvane::bake
