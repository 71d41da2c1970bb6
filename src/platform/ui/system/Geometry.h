#pragma once

#include <vector>

#include "platform/ui/Layouts.h"
#include "platform/ui/system/Affine.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {

/// The active children of an object of this size, each with its rectangle.
std::vector<LayoutSlot> ArrangeChildren(const SceneObject& object, const WidgetParts& parts, Vec2 size);

/// From an object's own units to its parent's, given its rectangle there.
Affine ToParent(const SceneObject& object, const WidgetParts& parts, const Rect& rect);

/// Where one object lies, worked out from its ancestors alone.
struct WidgetPlace {
    Rect rect;  ///< in its parent
    Affine toScreen;

    Rect ScreenRect() const { return toScreen.Around(RectAt({}, rect.Size())); }
};

WidgetPlace PlaceOf(const SceneObject& object);
/// The screen's, for an object without a parent.
WidgetPlace PlaceOfParent(const SceneObject& object);

}  // namespace korvane
