/*
 * Offers the single call that renders an oscillator into samples.
 */
#pragma once

#include "bake/sound/Take.h"

namespace korvane::bake {

Samples Oscillate(const Oscillator& oscillator, size_t count, const Take& take);

}  // namespace korvane::bake
