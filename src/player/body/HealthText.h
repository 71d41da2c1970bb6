#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// Passes the player's hit points on to the screens whenever they change.
class HealthText : public Component {
public:
    float healthGui = 0;

private:
    void OnFrame() override;

    float oldHealthGui = -512;
};

}  // namespace korvane
