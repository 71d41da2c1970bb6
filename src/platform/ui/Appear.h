#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/Enum.h"
#include "platform/ui/Widget.h"

namespace korvane {

enum class Entrance { Fade, Pop, FromLeft, FromRight, FromTop, FromBottom };
KORVANE_ENUM(Entrance, Fade, Pop, FromLeft, FromRight, FromTop, FromBottom);

/// Eases its object in whenever it is shown, in real time. It is only for the eye: controls answer at once, at the
/// place where they come to rest.
class Appear : public Widget {
public:
    Entrance entrance = Entrance::Fade;
    float seconds = 0.22f;
    float delay = 0;
    Sound sound;

    WidgetPose CurrentPose() const;

    void Join(WidgetParts& parts) override;

private:
    void OnEnable() override;

    float shownAt = 0;
};

}  // namespace korvane
