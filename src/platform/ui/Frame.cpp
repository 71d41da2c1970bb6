/*
 * Answers where a frame lies from its computed place, and moves or resizes it by writing only its
 * offsets. The anchors stay as they are, so the frame goes on following its parent.
 */
#include "platform/ui/Frame.h"

#include "platform/scene/Registration.h"
#include "platform/ui/system/Geometry.h"

namespace korvane {

KORVANE_COMPONENT(Frame,
                  FIELDS(anchorMin, anchorMax, offsetMin, offsetMax, pivot, fitsWidth, fitsHeight, fitLimit, grow),
                  OPERATIONS());

Rect Frame::LocalRect() const { return PlaceOf(Object()).rect; }

Vec2 Frame::Size() const { return LocalRect().Size(); }

Rect Frame::ScreenRect() const { return PlaceOf(Object()).ScreenRect(); }

void Frame::SetSize(Vec2 size) {
    const Vec2 anchored = (anchorMax - anchorMin) * PlaceOfParent(Object()).rect.Size();
    // Size is the anchored part plus the difference of the offsets, so only the missing part is
    // spread over them: 40 more units about a pivot of 0.5 move one corner by -20 and the other by
    // +20.
    const Vec2 growth = size - (anchored + offsetMax - offsetMin);
    offsetMin -= growth * pivot;
    offsetMax += growth * (1.0f - pivot);
}

void Frame::MoveBy(Vec2 units) {
    offsetMin += units;
    offsetMax += units;
}

void Frame::MoveToScreenPoint(Vec2 pixel) {
    const Affine parent = PlaceOfParent(Object()).toScreen;
    const WidgetPlace own = PlaceOf(Object());
    // Both points are taken back into the parent's units, in which the offsets are kept.
    const Vec2 way = parent.Back(pixel) - parent.Back(own.toScreen(pivot * own.rect.Size()));
    // An infinite or NaN way would stay in the offsets for good, so the frame then keeps its
    // place.
    if (std::isfinite(way.x + way.y)) MoveBy(way);
}

void Frame::Join(WidgetParts& parts) { parts.frame = this; }

}  // namespace korvane
