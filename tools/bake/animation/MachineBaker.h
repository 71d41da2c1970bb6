#pragma once

#include "bake/core/Node.h"
#include "platform/animation/StateMachine.h"

namespace korvane::bake {

/// Reads a file's `animator`, whose states play that file's `clips`.
StateMachineData BakeMachine(const Node& animator, const ClipSet& clips);

}  // namespace korvane::bake
