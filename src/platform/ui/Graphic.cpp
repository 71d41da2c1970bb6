/*
 * Stores a fade as two opacities, a start and a length, and computes the opacity when the colour
 * is asked for.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Time.h"

namespace korvane {

void Graphic::FadeTo(float target, float seconds) {
    if (target == fadeTo) return;
    // Read before the target and the clock change, so that a fade cut short goes on from the
    // opacity now shown.
    fadeFrom = Fade();
    fadeTo = target;
    fadeStart = Time::RealNow();
    fadeSeconds = seconds;
}

Color Graphic::ShownColor() const { return {color.r, color.g, color.b, color.a * Fade()}; }

float Graphic::Fade() const {
    return fadeSeconds > 0 ? Lerp(fadeFrom, fadeTo, Clamp01((Time::RealNow() - fadeStart) / fadeSeconds)) : fadeTo;
}

}  // namespace korvane
