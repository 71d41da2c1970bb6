#pragma once

namespace korvane {

/// How far a shot may stray from the aim point, sideways and vertically. An accuracy of 100 or more never strays.
float SpreadRadius(float accuracy, float aimDistance, float range, float targetWidth);

}  // namespace korvane
