#pragma once

#include "platform/scene/Component.h"

namespace korvane {

/// The part of the player that sticks out in a lean, and can be shot there.
class LeanColliderDamage : public Component {
public:
    void ApplyDamage(float damage);
};

}  // namespace korvane
