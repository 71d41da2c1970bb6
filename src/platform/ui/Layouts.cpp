/*
 * Places children in a line or a grid by rewriting the rectangles of their slots. Rows and columns
 * share LineLayout, which works along one axis and leaves the other as it was. Arrange for a line
 * starts from the total that Measure gives, and both grid methods use ColumnsIn and CellIn, so
 * measuring and placing agree.
 */
#include "platform/ui/Layouts.h"

#include "platform/scene/Registration.h"
#include "platform/ui/system/Affine.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {

KORVANE_COMPONENT(RowLayout, FIELDS(spacing, padding, justify));
KORVANE_COMPONENT(ColumnLayout, FIELDS(spacing, padding, justify));
KORVANE_COMPONENT(GridLayout, FIELDS(spacing, padding, justify, cell, columns));

void Layout::Join(WidgetParts& parts) { parts.layout = this; }

// Start, Center and End count as 0, 1 and 2, so 40 spare units put 0, 20 or 40 before the first
// child. A negative spare moves the children out past the start.
float Layout::Lead(float spare) const { return spare * static_cast<float>(justify) / 2; }

void LineLayout::Arrange(std::span<LayoutSlot> slots, Vec2 room) const {
    const int along = Along();
    const float spare = room[along] - Measure(slots, room)[along];
    float shares = 0;
    float yielding = 0;
    for (const LayoutSlot& slot : slots) {
        shares += slot.grow;
        if (slot.yields[along]) yielding += slot.rect.Size()[along];
    }
    // Takes back only what is missing, and at most all that the labels have. In a room of 300 with
    // a need of 340, one yielding label of 100 gives up 40 and is scaled by 0.6 below.
    const float yielded = Clamp(-spare, 0, yielding);

    // Children that grow use up the spare room, so nothing is left to justify.
    float next = shares > 0 ? 0 : Lead(spare + yielded);
    for (LayoutSlot& slot : slots) {
        Vec2 corner = slot.rect.Min();
        Vec2 size = slot.rect.Size();
        corner[along] = next;
        if (yielded > 0 && slot.yields[along]) size[along] *= 1 - yielded / yielding;
        // Spare room is added to a child's own size: 60 units between grows of 1 and 2 add 20 and
        // 40. A line that is too long adds nothing.
        if (shares > 0) size[along] += std::max(spare, 0.0f) * slot.grow / shares;
        slot.rect = RectAt(corner, size);
        next += size[along] + spacing;
    }
}

Vec2 LineLayout::Measure(std::span<const LayoutSlot> slots, Vec2) const {
    if (slots.empty()) return {};
    const int along = Along();
    const int across = 1 - along;
    Vec2 needed{};
    for (const LayoutSlot& slot : slots) {
        needed[along] += slot.rect.Size()[along] + spacing;
        needed[across] = std::max(needed[across], slot.rect.Size()[across]);
    }
    // The loop counts a gap after the last child too. Without the early return, an empty line
    // would measure less than zero.
    needed[along] -= spacing;
    return needed;
}

void GridLayout::Arrange(std::span<LayoutSlot> slots, Vec2 room) const {
    const int perRow = ColumnsIn(room.x);
    const Vec2 size = CellIn(room.x);
    const int count = static_cast<int>(slots.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Each row is justified by its own width, as the last may be short: of 5 cells at 3 to a
        // row, row 1 has 2, which at 100 wide with gaps of 10 take 210.
        const float rowWidth =
            static_cast<float>(std::min(perRow, count - row * perRow)) * (size.x + spacing) - spacing;
        slots[i].rect = RectAt(Vec2(i % perRow, row) * (size + spacing) + Vec2(Lead(room.x - rowWidth), 0), size);
    }
}

Vec2 GridLayout::Measure(std::span<const LayoutSlot> slots, Vec2 room) const {
    if (slots.empty()) return {};
    const int perRow = ColumnsIn(room.x);
    const int count = static_cast<int>(slots.size());
    // Rounds the rows up: 7 children at 3 to a row give (7 + 2) / 3 = 3.
    return Vec2(std::min(perRow, count), (count + perRow - 1) / perRow) * (CellIn(room.x) + spacing) - spacing;
}

int GridLayout::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // A row has one gap fewer than cells, so a gap is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The lower limits keep the divisor here, and the callers'
    // divisor, above zero.
    return std::max(static_cast<int>((width + spacing) / std::max(cell.x + spacing, 1.0f)), 1);
}

Vec2 GridLayout::CellIn(float width) const {
    // Sharing works the same sum backwards: 320 in 3 columns with gaps of 10 gives 330 / 3 - 10 =
    // 100.
    return {cell.x > 0 ? cell.x : (width + spacing) / static_cast<float>(ColumnsIn(width)) - spacing, cell.y};
}

}  // namespace korvane
