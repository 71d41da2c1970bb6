#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace korvane {

/// Heals the player who uses it.
class HealthPickup : public Component {
public:
    float healthToAdd = 25;
    bool removeOnUse = true;
    Sound pickupSound;
    Sound fullSound;

    void PickUpItem();
};

}  // namespace korvane
