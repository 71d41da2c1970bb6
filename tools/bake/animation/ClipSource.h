#pragma once

#include "bake/animation/Poses.h"

namespace korvane::bake {

/// A clip with its poses looked up, its repeats made and what it lies over filled in.
struct ClipSource {
    /// All but the tracks.
    Clip clip;
    bool relative = false;
    std::map<ChannelName, KeyedChannel> channels;
};

/// Reads one of the `clips` of a file of content/animations.
ClipSource ReadClipSource(const Node& file, const std::string& name);

}  // namespace korvane::bake
