#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Keeps a canvas in the world square to the main camera.
class FaceCamera : public Component {
private:
    void OnLateFrame() override;
};

}  // namespace korvane
