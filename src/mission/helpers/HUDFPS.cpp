/*
 * Keeps a smoothed frame rate and the scene's age.
 */
#include "mission/helpers/HUDFPS.h"

#include "platform/core/Time.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(HUDFPS, FIELDS(fps, time));

void HUDFPS::OnFrame() {
    constexpr float kSmoothing = 0.1f;
    // Starting from zero, a first frame of 0.02 seconds gives 0.002, hence 500 fps.
    deltaTime = Lerp(deltaTime, Time::Delta(), kSmoothing);
    if (deltaTime > 0) fps = 1 / deltaTime;
    time = TruncateToInt(Time::SinceSceneLoad());
}

}  // namespace korvane
