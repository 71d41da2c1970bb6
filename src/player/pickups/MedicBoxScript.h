#pragma once

#include <string>

#include "player/pickups/Pickup.h"

namespace korvane {

/// Heals the player who walks into it. Stays put while the player is at full health.
class MedicBoxScript : public Pickup {
public:
    float healthToAdd = 25;
    bool removeOnUse = true;
    std::string notifyText = "Health Picked";

    void PickUpItem();

private:
    void OnPlayerEnter(FPSPlayer&) override { PickUpItem(); }
};

}  // namespace korvane
