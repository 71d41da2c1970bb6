/*
 * Fades a dead body out and removes it after a delay.
 */
#include "mission/helpers/FadeOut.h"

#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(FadeOut, FIELDS(bodyFadeTime), OPERATIONS(EnableFading));

void FadeOut::EnableFading() {
    constexpr float kLyingSeconds = 5;
    CallAfter(kLyingSeconds, "StartFading", &FadeOut::StartFading);
}

void FadeOut::StartFading() { Start(FadeAway(Object(), bodyFadeTime, Object().Parent())); }

Routine FadeAway(Ref<SceneObject> body, float seconds, Ref<SceneObject> remains) {
    const auto renderers = body->GetAllInChildren<Renderer>();
    // With 2 of 5 seconds left the alpha is 0.4. A time of zero skips the loop, and so the
    // division, and destroys the remains at once.
    for (float left = seconds; left > 0; left -= Time::Delta()) {
        for (const Ref<Renderer>& renderer : renderers) {
            // A renderer may be destroyed while the fade runs.
            if (renderer) renderer->tint.a = left / seconds;
        }
        co_await NextFrame();
    }
    if (remains) remains->Destroy();
}

}  // namespace korvane
