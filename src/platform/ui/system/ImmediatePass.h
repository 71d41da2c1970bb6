#pragma once

#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

namespace korvane {

class Painter;

struct ImmediateItem {
    Rect rect{};
    Picture picture{};
    Color boxColor{0, 0, 0, 0};
    std::string text{};
    GuiStyle style{};
    bool isButton = false;

    /// From its rectangle's top left.
    TextLayout LayOut() const;
};

/// What `Gui` was asked to show in this frame, in pixels, and the finger that is on one of its buttons.
class ImmediatePass {
public:
    static ImmediatePass& Instance();

    /// Pixels to one unit of the rectangles that are added.
    Vec2 scale{1, 1};

    /// Whether it is a button that was just tapped.
    bool Add(ImmediateItem item);
    const std::vector<ImmediateItem>& Items() const { return items; }
    void Paint(Painter& painter) const;

    /// Whether a finger that has just begun lies on one of the last frame's buttons.
    bool Claim(const Finger& finger);
    /// After the fingers have been offered: follows the claimed one, and forgets the last frame's items.
    void BeginFrame();

private:
    std::vector<ImmediateItem> items;
    std::optional<Rect> held;
    std::optional<Rect> tapped;
    int heldBy = 0;
};

}  // namespace korvane
