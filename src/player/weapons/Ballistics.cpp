/*
 * Turns accuracy and distance into a stray radius that grows with aim distance and shrinks with
 * accuracy and range.
 */
#include "player/weapons/Ballistics.h"

#include <algorithm>

namespace korvane {

float SpreadRadius(float accuracy, float aimDistance, float range, float targetWidth) {
    if (accuracy >= 100 || range <= 0) return 0;
    // Accuracy 50, distance 10, range 100 and width 2 give 1000 / 5000 = 0.2. Accuracies below 1
    // count as 1, which keeps the divisor above zero.
    return aimDistance * targetWidth * 50 / (std::max(accuracy, 1.f) * range);
}

}  // namespace korvane
