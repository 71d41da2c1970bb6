/*
 * Turns the presses, releases and hovers that Control passes on into actions. A completed release
 * runs onRelease, then the sound, onClick and the signal; a cancelled one ends after onRelease.
 */
#include "platform/ui/controls/Button.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Registration.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {

KORVANE_COMPONENT(Button, FIELDS(interactable, dims, sound, key, onClick, onPress, onRelease, onEnter, onLeave, sinks));

// Not null even when nothing is set: it then points to the empty onRelease.
const Action* Button::Binding() const { return &(onClick ? onClick : onPress ? onPress : onRelease); }

void Button::Join(WidgetParts& parts) {
    Control::Join(parts);
    // Must follow Control::Join, which sets the same flag from the manner.
    parts.sinks = sinks;
}

void Button::OnPress(Vec2) { onPress.Run(); }

void Button::OnRelease(bool completed) {
    onRelease.Run();
    if (!completed) return;
    Audio::Play(sound);
    onClick.Run();
    clicked.Raise();
}

void Button::OnHover(bool over) { (over ? onEnter : onLeave).Run(); }

}  // namespace korvane
