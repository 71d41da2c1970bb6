/*
 * Derives the pose from the real clock alone, with no start time, so loops of equal length keep in
 * step whenever they were shown.
 */
#include "platform/ui/Loop.h"

#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/ui/system/WidgetParts.h"

namespace korvane {
namespace {

constexpr float kSwell = 0.07f;
constexpr float kFade = 0.7f;
constexpr float kBobUnits = 10;

}  // namespace

KORVANE_COMPONENT(Loop, FIELDS(motion, seconds, strength));

WidgetPose Loop::CurrentPose() const {
    const float angle = 2 * kPi * Repeat(Time::RealNow() / seconds, 1);
    // Goes from 0 up to `strength` at half a round and back, so the seam does not jump. Spin uses
    // the bare angle and ignores strength.
    const float swing = strength * (1 - std::cos(angle)) / 2;
    switch (motion) {
        case LoopMotion::Spin: return {.turn = angle};
        case LoopMotion::Pulse: return {.scale = 1 + kSwell * swing};
        // At strength 1 the opacity falls to 0.3 at its lowest.
        case LoopMotion::Blink: return {.opacity = 1 - kFade * swing};
        // Negative because y runs down: it bobs upwards from its rest.
        case LoopMotion::Bob: return {.shift = {0, -kBobUnits * swing}};
    }
    return {};
}

void Loop::Join(WidgetParts& parts) { parts.loop = this; }

}  // namespace korvane
