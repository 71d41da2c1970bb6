#pragma once

#include <map>
#include <string>

#include "bake/animation/KeyedChannel.h"
#include "platform/animation/Clip.h"

namespace korvane::bake {

/// The target that is the animated object itself.
inline constexpr std::string_view kSelfTarget = "self";
/// How far poses and clips may build on each other; any deeper, and one of them builds on itself.
inline constexpr int kDeepestNesting = 16;

/// A channel as content names it: "Gun" and "at", or "self" and "Image.color.a".
struct ChannelName {
    std::string target;
    std::string channel;

    auto operator<=>(const ChannelName&) const = default;
};

/// Fails at `origin` on an unknown channel, component or field.
TrackAddress AddressOf(const ChannelName& name, const Node& origin);

using KeyPose = std::map<ChannelName, ChannelKey>;

/// Reads a pose: the name of one of `poses`, a map of targets, or a list of either.
KeyPose ReadPose(const Node& poses, const Node& pose, int depth = 0);

/// Left for right.
KeyPose Mirrored(const KeyPose& pose);

}  // namespace korvane::bake
