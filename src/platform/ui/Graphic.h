#pragma once

#include "platform/ui/Widget.h"

namespace korvane {

/// What images and labels share.
class Graphic : public Widget {
public:
    Color color{1, 1, 1, 1};

    /// Eases a further opacity, 1 at first, to `target` in real time. Asking again for the same target changes nothing.
    void FadeTo(float target, float seconds);
    /// `color` with that opacity.
    Color ShownColor() const;

private:
    float Fade() const;

    float fadeFrom = 1;
    float fadeTo = 1;
    float fadeStart = 0;
    float fadeSeconds = 0;
};

}  // namespace korvane
