#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Turns a fan or a rotor about its vertical axis.
class FanRotation : public Component {
public:
    Ref<SceneObject> fan;
    float speed = 0;  ///< degrees a frame

private:
    void OnFrame() override;
};

}  // namespace korvane
