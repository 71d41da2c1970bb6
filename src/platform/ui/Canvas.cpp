/*
 * Sizes a canvas in units, and keeps it in the shared list of shown canvases from enabling to
 * disabling.
 */
#include "platform/ui/Canvas.h"

#include "platform/render/Screen.h"
#include "platform/scene/Registration.h"
#include "platform/ui/system/Placement.h"

namespace korvane {

KORVANE_COMPONENT(Canvas, FIELDS(order, inWorld, worldSize, metresPerUnit));

float Canvas::ScreenScale() {
    const Vec2 scales = Screen::Size() / kReferenceSize;
    // The smaller ratio keeps both sides at or above the reference: 2560 by 1080 pixels give 1.5,
    // and so about 1707 by 720 units.
    return std::min(scales.x, scales.y);
}

Vec2 Canvas::Size() const { return inWorld ? worldSize : Screen::Size() / ScreenScale(); }

void Canvas::Join(WidgetParts& parts) { parts.canvas = this; }

void Canvas::OnEnable() { ShownCanvases().push_back(this); }

void Canvas::OnDisable() { std::erase(ShownCanvases(), this); }

}  // namespace korvane
