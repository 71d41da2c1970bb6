#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Shifts the whole scene back once its object is so far from the origin that floats grow coarse.
class WorldRecenter : public Component {
public:
    float threshold = 700;
    /// At the start, sets its siblings free and destroys their parent.
    bool removeParent = true;
    float worldRecenterTime = -kInfinity;  ///< of the last shift

private:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace korvane
