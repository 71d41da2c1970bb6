#pragma once

#include "player/pickups/Pickup.h"
#include "state/Identifiers.h"

namespace korvane {

/// A gun that a mission sends the player to fetch. What taking it does depends on the mission.
class TertiaryWeaponPickup : public Pickup {
public:
    AllGuns weaponType = AllGuns::Sniper_2;

private:
    void OnPlayerEnter(FPSPlayer& player) override;
};

}  // namespace korvane
