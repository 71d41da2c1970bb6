#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Camera;

/// Keeps a canvas in the world square to the main camera, taking the camera again whenever it has lost it.
class FaceCamera : public Component {
private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<Camera> m_Camera;
};

}  // namespace korvane
