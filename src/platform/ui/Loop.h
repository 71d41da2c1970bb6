#pragma once

#include "platform/core/Enum.h"
#include "platform/ui/Widget.h"

namespace korvane {

enum class LoopMotion { Spin, Pulse, Blink, Bob };
KORVANE_ENUM(LoopMotion, Spin, Pulse, Blink, Bob);

/// Keeps its object moving to catch the eye, in real time. Fingers find the object where it rests.
class Loop : public Widget {
public:
    LoopMotion motion = LoopMotion::Pulse;
    /// Of one round.
    float seconds = 1;
    /// Scales how far it swells, fades or bobs.
    float strength = 1;

    WidgetPose CurrentPose() const;

    void Join(WidgetParts& parts) override;
};

}  // namespace korvane
