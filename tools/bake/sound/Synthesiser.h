#pragma once

#include <cstdint>
#include <vector>

#include "bake/sound/SoundLayer.h"

namespace korvane::bake {

/// Interleaved 16-bit samples that peak at the design's level; none if the design is silent.
/// The same design and seed always give the same samples.
std::vector<int16_t> Synthesise(const SoundDesign& design, uint32_t seed);

}  // namespace korvane::bake
