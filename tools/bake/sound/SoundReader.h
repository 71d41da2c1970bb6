#pragma once

#include <functional>

#include "bake/core/Node.h"
#include "bake/sound/SoundLayer.h"

namespace korvane::bake {

/// Answers the layer that a `use` names.
using PatchFinder = std::function<Node(const Node& use)>;

SoundDesign ReadSoundDesign(const Node& sound, const PatchFinder& findPatch);

}  // namespace korvane::bake
