/*
 * Maps a finger's place on the track to a value, and each late frame maps the value back to the
 * fill and handle. Those two are derived from `value`, so code may set it directly, but only
 * SetValue() notifies.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Image.h"
#include "platform/ui/system/Geometry.h"

namespace korvane {

KORVANE_COMPONENT(Slider,
                  FIELDS(interactable, dims, sound, key, value, minValue, maxValue, wholeNumbers, vertical, fill,
                         handle, onChanged),
                  OPERATIONS(SetValue));

void Slider::SetValue(float wanted) {
    // Rounds before clamping, so the range wins: with a maximum of 2.5, a wanted 3 gives 2.5.
    wanted = Clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, minValue, maxValue);
    if (wanted == value) return;
    value = wanted;
    onChanged.Run(value);
    changed.Raise(value);
}

void Slider::Drag(Vec2 point) {
    const WidgetPlace track = handle ? PlaceOfParent(handle->Object()) : PlaceOf(Object());
    const Vec2 share = track.toScreen.Back(point) / track.rect.Size();
    // A track without size gives a share that is not finite, which is ignored. The y axis runs
    // down, hence the flip.
    if (std::isfinite(share.x + share.y)) SetValue(Lerp(minValue, maxValue, Clamp01(vertical ? 1 - share.y : share.x)));
}

const Action* Slider::Binding() const { return &onChanged; }

void Slider::OnLateFrame() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = share;
    if (handle) handle->anchorMin[vertical] = handle->anchorMax[vertical] = vertical ? 1 - share : share;
}

void Slider::OnPress(Vec2 point) {
    Audio::Play(sound);
    Drag(point);
}

}  // namespace korvane
