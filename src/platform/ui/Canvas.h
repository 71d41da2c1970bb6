#pragma once

#include "platform/ui/Widget.h"

namespace korvane {

/// The root of a tree of widgets. It covers the screen and is at least 1280 by 720 units large: wider on a wide
/// screen, higher on a narrow one. x runs right and y down.
class Canvas : public Widget {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// Canvases with a higher order lie on top. One inside another canvas is drawn by itself, and covers the screen
    /// too.
    int order = 0;
    /// Stands in the world instead, centred on its object and read along the object's forward. It takes no fingers.
    bool inWorld = false;
    Vec2 worldSize{200, 100};  ///< in units
    float metresPerUnit = 0.01f;

    /// Screen pixels to one unit.
    static float ScreenScale();
    Vec2 Size() const;

    void Join(WidgetParts& parts) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvane
