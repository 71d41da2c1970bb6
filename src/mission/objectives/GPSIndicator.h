#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Label;

/// The HUD's arrow, which points the way to the current objective.
class GPSIndicator : public Component {
public:
    static Ref<GPSIndicator> Instance() { return instance; }

    Ref<SceneObject> dial;  ///< shown while there is a target
    Ref<SceneObject> arrow;
    Ref<Label> distanceText;
    Ref<SceneObject> target;

    void EnableGPSIndicator(Ref<SceneObject> targetTransform);
    void DisableGPSIndicator() { target = nullptr; }

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

    static inline Ref<GPSIndicator> instance;
};

/// Whose place and heading the arrow and the map go by: the player's, or in its mission the drone's.
Ref<SceneObject> MissionViewpoint();

}  // namespace korvane
