#pragma once

#include <array>

#include "platform/core/Math.h"

namespace korvane {

/// Turns a finger's positions on an area of the screen into drag vectors. All are pixels, from the top left.
class TouchScreenVal {
public:
    enum class Touch { Began, Moved };

    Rect AreaTouch;

    /// The way from where the finger began or, with `fixdrag`, from a point that trails it by half of each step.
    /// Outside the area nothing happens.
    Vec2 OnDragDirectionFingerIndex(bool fixdrag, int id, Touch touch, Vec2 touchpos);

private:
    std::array<Vec2, 5> controllerPositionTempTmp{};
};

}  // namespace korvane
