/*
 * Scrolls by moving the content's frame and reads the offset back from it, so there is no second
 * scroll position to keep in step. Drag() shifts the content at once and sums its steps;
 * OnLateFrame() turns that sum into a speed while the view is held, and afterwards Glide() uses up
 * the speed and pulls back any overshoot.
 */
#include "platform/ui/controls/ScrollView.h"

#include <utility>

#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Frame.h"
#include "platform/ui/system/Geometry.h"

namespace korvane {
namespace {

constexpr float kFriction = 2.6f;  // speed lost per second, as a rate
constexpr float kSpring = 14;      // overshoot lost per second, likewise
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kStretch = 0.4f;  // how far content follows a finger beyond an end
constexpr float kStillSpeed = 8;  // units per second
constexpr float kGlidingSpeed = 150;
constexpr float kSettledUnits = 0.5f;

}  // namespace

KORVANE_COMPONENT(ScrollView, FIELDS(interactable, content, horizontal, bar), OPERATIONS(SetOffset));

float ScrollView::Offset() const { return -content->LocalRect().Min()[Along()]; }

float ScrollView::MaxOffset() const {
    return std::max(content->Size()[Along()] - PlaceOf(Object()).rect.Size()[Along()], 0.0f);
}

void ScrollView::SetOffset(float offset) {
    speed = 0;
    Shift(Clamp(offset, 0.0f, MaxOffset()) - Offset());
}

void ScrollView::ScrollTo(const SceneObject& object) {
    const WidgetPlace view = PlaceOf(Object());
    const Vec2 fromMiddle = view.toScreen.Back(PlaceOf(object).ScreenRect().Centre()) - view.rect.Size() / 2.0f;
    // A view scaled to no area gives NaN here, which must not get into the content's offsets.
    if (std::isfinite(fromMiddle[Along()])) SetOffset(Offset() + fromMiddle[Along()]);
}

void ScrollView::Drag(Vec2 point) {
    const float along = PlaceOf(Object()).toScreen.Back(point)[Along()];
    const float step = std::exchange(lastPoint, along) - along;
    const float maxOffset = MaxOffset();
    if (maxOffset == 0 || !std::isfinite(step)) return;
    const float offset = Offset();
    // Splits the step into the part inside the range and the rest, which is damped. At offset 95
    // of 100, a step of 20 has 5 within and 15 beyond, so the content moves 5 + 15 * 0.4 = 11.
    const float within = Clamp(offset + step, 0.0f, maxOffset) - Clamp(offset, 0.0f, maxOffset);
    Shift(within + (step - within) * kStretch);
    dragged += step;
}

bool ScrollView::IsGliding() const { return !IsHeld() && std::abs(speed) > kGlidingSpeed; }

void ScrollView::Join(WidgetParts& parts) {
    parts.control = this;
    parts.masks = true;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    const Rect rect = content->LocalRect();
    const float offset = -rect.Min()[Along()];
    const float view = PlaceOf(Object()).rect.Size()[Along()];
    // At least the view's length, so the range below never turns negative when the content is
    // short.
    const float length = std::max(rect.Size()[Along()], view);
    const float step = std::exchange(dragged, 0);
    if (!IsHeld()) {
        Glide(offset - Clamp(offset, 0.0f, length - view), seconds);
    } else if (seconds > 0) {
        // Smoothing evens out jerky steps: from rest, 8 units in 0.016 seconds are 500 per second,
        // and the speed becomes 200.
        speed = Lerp(speed, step / seconds, kSpeedSmoothing);
    }
    if (!bar) return;
    bar->Object().SetActive(length > view + kSettledUnits);
    bar->anchorMin[Along()] = Clamp01(offset / length);
    bar->anchorMax[Along()] = Clamp01((offset + view) / length);
}

void ScrollView::OnPress(Vec2 point) {
    lastPoint = PlaceOf(Object()).toScreen.Back(point)[Along()];
    speed = 0;
}

void ScrollView::Shift(float units) { content->MoveBy(horizontal ? Vec2(-units, 0) : Vec2(0, -units)); }

void ScrollView::Glide(float overshoot, float seconds) {
    // Exponential decay takes the same share per second at any frame rate; beyond an end it is
    // much quicker.
    speed *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * seconds);
    if (std::abs(speed) < kStillSpeed) speed = 0;
    // The last half unit goes in one step, as the decay alone would only creep towards the end.
    const float springBack =
        std::abs(overshoot) < kSettledUnits ? overshoot : overshoot * (1 - std::exp(-kSpring * seconds));
    Shift(speed * seconds - springBack);
}

}  // namespace korvane
