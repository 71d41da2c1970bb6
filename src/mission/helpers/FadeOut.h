#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// On a figure that can die: lets it lie for a while, fades it, and destroys its parent, the whole body.
class FadeOut : public Component {
public:
    float bodyFadeTime = 5;

    void EnableFading();

private:
    void StartFading();
};

/// Fades every renderer at and below `body` to nothing, then destroys `remains`.
Routine FadeAway(Ref<SceneObject> body, float seconds, Ref<SceneObject> remains);

}  // namespace korvane
