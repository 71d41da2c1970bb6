/*
 * Finds what a finger at a pixel reaches, by going through the placements from the last drawn to
 * the first. A direct hit ends the walk. A control that holds the pixel only in its widened touch
 * area is remembered, and wins over ground beneath it or over nothing, but not over another
 * control that is hit directly.
 */
#include "platform/ui/system/HitTest.h"

#include <ranges>

#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"

namespace korvane {
namespace {

constexpr float kFingertipShareOfHeight = 0.072f;

bool Covers(const Placement& placement, Vec2 pixel) {
    return RectAt({}, placement.size).Contains(placement.toScreen.Back(pixel));
}

}  // namespace

WidgetHit HitTest(std::span<const Placement> placed, Vec2 pixel) {
    WidgetHit nearMiss;
    for (const Placement& placement : std::views::reverse(placed)) {
        const bool blocks = placement.parts.image && placement.parts.image->blocks;
        if (!(blocks || placement.parts.control) || !placement.takesFingers || !placement.clip.Contains(pixel))
            continue;

        Control* control = placement.owner;
        const WidgetHit hit{control ? &control->Object() : placement.object, control};
        // Ground is a placement that carries no control itself, or a Surface. It never gets a
        // widened touch area.
        const bool isGround = !placement.parts.control || control->Handling() == Control::Manner::Surface;
        // A bar is a control only in name, and lets fingers through.
        if (!blocks && !control->interactable && !control->dims) continue;
        if (Covers(placement, pixel)) return isGround && nearMiss.object ? nearMiss : hit;
        if (!isGround && !nearMiss.object && TouchArea(placement.ScreenRect()).Contains(pixel)) nearMiss = hit;
    }
    return nearMiss;
}

Rect TouchArea(const Rect& screenRect) {
    if (screenRect.width <= 0 || screenRect.height <= 0) return screenRect;
    // On a screen 1000 pixels high the least side is 72, so 40 by 100 becomes 72 by 100 about the
    // same centre.
    const Vec2 size = glm::max(screenRect.Size(), kFingertipShareOfHeight * Screen::Size().y);
    return RectAt(screenRect.Centre() - size / 2.0f, size);
}

}  // namespace korvane
