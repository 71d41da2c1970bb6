#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Animator;

/// On an intro camera: follows something, or widens its view and then begins the mission.
class StartCamScript : public Component {
public:
    Ref<Animator> animator;
    Ref<SceneObject> targetObj;
    bool follow = false;
    bool zoomout = false;
    float rotationSpeed = 2;
    float zoomSpeed = 3;  ///< degrees a second
    float targetFOV = 0;

    void AssignStartCameraTarget(Ref<SceneObject> target);
    /// Only widening is shown, and only that begins the mission.
    void AssignStartCamZoom(float fov);
    void StartAnim();
    void ZoomOutComplete();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace korvane
