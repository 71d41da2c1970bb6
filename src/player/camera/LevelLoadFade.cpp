/*
 * Covers the screen with one colour while a scene comes or goes. The static Spawn copies a
 * template and starts the fade on that copy, which then runs as a coroutine, one alpha value a
 * frame. Whoever calls it keeps nothing, since the copy removes itself.
 */
#include "player/camera/LevelLoadFade.h"

#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"
#include "state/Layers.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_COMPONENT(LevelLoadFade, OPERATIONS(FadeAndLoadLevel));

void LevelLoadFade::Spawn(const Template& source, Color color, float fadeLength, bool fadeIn) {
    SceneObject& overlay = korvane::Spawn(source);
    overlay.SetTag(std::string(Tags::kFadeIn));
    overlay.Get<LevelLoadFade>()->FadeAndLoadLevel(color, fadeLength, fadeIn);
}

void LevelLoadFade::FadeAndLoadLevel(Color color, float fadeLength, bool fadeIn) {
    Object().SetLayer(Layers::kOverlays);
    Object().KeepAcrossScenes();
    Start(Fade(color, fadeLength, fadeIn));
}

// In real time: a mission opens with game time stopped, and its briefing would stand before a black screen.
Routine LevelLoadFade::Fade(Color color, float fadeLength, bool fadeIn) {
    const Ref<Image> cover = GetInChildren<Image>();
    // A fadeLength of zero or less skips the loop, so the division never meets zero and the object
    // is destroyed at once.
    for (float elapsed = 0; elapsed < fadeLength; elapsed += Time::RealDelta()) {
        const float share = elapsed / fadeLength;
        cover->color = color.WithAlpha(fadeIn ? 1 - share : share);
        co_await NextFrame();
    }
    Object().Destroy();
}

}  // namespace korvane
