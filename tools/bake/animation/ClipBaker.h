#pragma once

#include "bake/animation/Posing.h"

namespace korvane::bake {

/// The clips of a file of content/animations, with easing and limbs worked out into straight runs between keys.
ClipSetData BakeClips(const Node& file, const std::vector<PosedBone>& skeleton);

}  // namespace korvane::bake
