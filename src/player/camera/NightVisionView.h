#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Camera;

/// The view through the goggles, for as long as its object is active.
class NightVisionView : public Component {
public:
    Ref<Camera> camera;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace korvane
