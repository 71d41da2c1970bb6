#pragma once

#include "platform/core/Time.h"

namespace korvane {

/// Look, bob and sway amounts are tuned for frames of this length, and feel the same at any other.
inline constexpr float kTunedFrame = 1.f / 60;

/// A scene's first weapon is simply there: until it has settled, a switch is instant and silent, and nothing reloads.
inline bool HasSceneSettled() { return Time::SinceSceneLoad() > 2; }

}  // namespace korvane
