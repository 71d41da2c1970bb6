#pragma once

#include "bake/core/Node.h"

namespace korvane::bake {

/// How a key is arrived at from the one before.
enum class Ease { Smooth, Linear, In, Out, Back, Bounce, Elastic, Step, Spline };

Ease ReadEase(const Node& name, Ease fallback);

/// How far the value has come when `share` of the time has passed. A spline's course depends on its neighbours, so
/// alone it is like `Smooth`.
float Eased(Ease ease, float share);

}  // namespace korvane::bake
