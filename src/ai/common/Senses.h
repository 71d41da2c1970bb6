#pragma once

#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneObject.h"
#include "state/Layers.h"

namespace korvane {

inline constexpr LayerMask kSightBlockers{Layers::kWorld, Layers::kBreakables};

/// Whether `point` lies within half of `viewAngle` of straight ahead. Even 360 misses what is exactly behind.
bool InViewCone(const SceneObject& watcher, Vec3 point, float viewAngle);

/// Whether the player is firing a gun that can be heard.
bool PlayerIsLoud();

/// False for anything but a player with less than one hit point.
bool IsFallenPlayer(const SceneObject& target);

/// Lights the edge of the player's screen that faces `shooter`.
void ShowPlayerWhereFrom(Vec3 shooter);

}  // namespace korvane
