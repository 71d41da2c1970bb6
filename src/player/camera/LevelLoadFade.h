#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace korvane {

/// A colour over the whole screen that comes or goes, outlives a scene change and then destroys itself.
class LevelLoadFade : public Component {
public:
    /// Runs a copy of `source`, tagged "fadein".
    static void Spawn(const Template& source, Color color, float fadeLength, bool fadeIn);

    /// With `fadeIn` the picture emerges from the colour; without, it disappears into it.
    void FadeAndLoadLevel(Color color, float fadeLength, bool fadeIn);

private:
    Routine Fade(Color color, float fadeLength, bool fadeIn);
};

}  // namespace korvane
