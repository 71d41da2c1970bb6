#pragma once

#include <vector>

#include "bake/core/Node.h"
#include "bake/sound/SoundLayer.h"

namespace korvane::bake {

/// When a layer sounds, from its `notes`, `step`, `bars`, `transpose`, `at`, `times`, `every` and `fade`.
std::vector<Strike> ReadStrikes(const Node& layer, float secondsPerBeat);

}  // namespace korvane::bake
