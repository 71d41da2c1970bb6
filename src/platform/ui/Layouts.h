#pragma once

#include <span>

#include "platform/core/Enum.h"
#include "platform/ui/Widget.h"

namespace korvane {

/// A child's rectangle as its own frame gives it, for the layout to move and widen.
struct LayoutSlot {
    SceneObject* object;
    Rect rect;
    float grow = 0;
    /// For each axis: it is a label that was fitted to its text, and can make do with less.
    glm::bvec2 yields{false};
};

enum class Justify { Start, Center, End };
KORVANE_ENUM(Justify, Start, Center, End);

/// Places the active children of its object, in their order.
class Layout : public Widget {
public:
    float spacing = 0;
    /// Kept free at the left and right, and at the top and bottom.
    Vec2 padding{0, 0};
    /// Where the children gather when they leave room.
    Justify justify = Justify::Start;

    /// `room` is the frame less the padding, and the rectangles lie within it.
    virtual void Arrange(std::span<LayoutSlot> slots, Vec2 room) const = 0;
    /// The room that the children need.
    virtual Vec2 Measure(std::span<const LayoutSlot> slots, Vec2 room) const = 0;

    void Join(WidgetParts& parts) override;

protected:
    float Lead(float spare) const;
};

/// One child after another. Fitted labels shrink when the line is too long. Across the line each stays where its own
/// frame puts it.
class LineLayout : public Layout {
public:
    void Arrange(std::span<LayoutSlot> slots, Vec2 room) const override;
    Vec2 Measure(std::span<const LayoutSlot> slots, Vec2 room) const override;

private:
    /// 0 for x, 1 for y.
    virtual int Along() const = 0;
};

class RowLayout : public LineLayout {
    int Along() const override { return 0; }
};

class ColumnLayout : public LineLayout {
    int Along() const override { return 1; }
};

/// Equal cells, row by row.
class GridLayout : public Layout {
public:
    /// A width of 0 shares the frame's among the columns.
    Vec2 cell{100, 100};
    /// 0 for as many as fit.
    int columns = 0;

    void Arrange(std::span<LayoutSlot> slots, Vec2 room) const override;
    Vec2 Measure(std::span<const LayoutSlot> slots, Vec2 room) const override;

private:
    int ColumnsIn(float width) const;
    Vec2 CellIn(float width) const;
};

}  // namespace korvane
