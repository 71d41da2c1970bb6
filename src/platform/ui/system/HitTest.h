#pragma once

#include <span>

#include "platform/ui/system/Placement.h"

namespace korvane {

/// What takes a finger: a control, or a blocking image outside any control.
struct WidgetHit {
    SceneObject* object = nullptr;
    Control* control = nullptr;
};

/// The topmost one at a pixel.
WidgetHit HitTest(std::span<const Placement> placed, Vec2 pixel);

/// The pixels in which a control takes fingers: its own, widened to a fingertip's size if it is smaller.
Rect TouchArea(const Rect& screenRect);

}  // namespace korvane
