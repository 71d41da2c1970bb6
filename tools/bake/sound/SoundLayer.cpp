/*
 * Finds the two points of a sweep that surround a time and blends between them, by difference or
 * by ratio.
 */
#include "bake/sound/SoundLayer.h"

#include <algorithm>
#include <cmath>

namespace korvane::bake {
namespace {

template <class Blend>
float Sample(const Sweep& sweep, float time, float length, Blend blend) {
    const float at = sweep.relative ? time / length : time;
    // Needs points in rising order. The point found is strictly later than the one before it, so
    // the division below can't be by zero. Callers rule out an empty sweep first.
    const auto next = std::ranges::upper_bound(sweep.points, at, {}, &Sweep::Point::time);
    if (next == sweep.points.begin()) return next->value;
    const auto last = std::prev(next);
    if (next == sweep.points.end()) return last->value;
    return blend(last->value, next->value, (at - last->time) / (next->time - last->time));
}

}  // namespace

float Sweep::Linear(float time, float length) const {
    return Sample(*this, time, length, [](float from, float to, float t) { return std::lerp(from, to, t); });
}

float Sweep::Geometric(float time, float length) const {
    return Sample(*this, time, length, [](float from, float to, float t) { return from * std::pow(to / from, t); });
}

}  // namespace korvane::bake
