#pragma once

#include "platform/ui/Widget.h"

namespace korvane {

/// A widget's rectangle, in units, tied to its parent's. An object without one fills its parent. The object's own
/// position (x right, y up), roll and scale move the rectangle further, so clips animate widgets as anything else.
class Frame : public Widget {
public:
    /// The top left and bottom right corners, as shares of the parent's size from its top left.
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    /// Added to those corners.
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};
    /// What it turns and scales about, as a share of its size.
    Vec2 pivot{0.5f, 0.5f};
    /// Grows away from its anchor until its label or its layout's children fit, but not beyond `fitLimit`.
    bool fitsWidth = false;
    bool fitsHeight = false;
    Vec2 fitLimit{1e6f, 1e6f};
    /// Its share of the room that is left over in a row or a column.
    float grow = 0;

    /// As laid out, from the parent's top left. These work while it is hidden, too.
    Rect LocalRect() const;
    Vec2 Size() const;
    /// The pixels that it covers, from the screen's top left.
    Rect ScreenRect() const;

    /// Resizes it about its pivot.
    void SetSize(Vec2 size);
    void MoveBy(Vec2 units);
    /// Puts its pivot on a pixel of the screen.
    void MoveToScreenPoint(Vec2 pixel);

    void Join(WidgetParts& parts) override;
};

}  // namespace korvane
