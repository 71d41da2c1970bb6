#pragma once

#include <string>

#include "platform/core/Enum.h"
#include "player/pickups/Pickup.h"

namespace korvane {

class WeaponBehavior;

/// Ammunition for the drawn gun: a crate that can be visited again and again, or a magazine that an enemy dropped.
class AmmoPickup : public Pickup {
public:
    enum class Ammo { powerUp, ammoBox };

    Ammo thisPower = Ammo::powerUp;
    int ammoToAdd = 1;  ///< from a crate to the reserve
    bool giveGrenade = false;
    bool removeOnUse = true;  ///< a power-up
    std::string notifyText = "Ammo Picked...";

    /// Uses a crate.
    void PickUpItem();

private:
    void OnPlayerEnter(FPSPlayer& player) override;
    void OnFrame() override;

    void CollectPowerUp(WeaponBehavior& gun);
    void HandOutWeapons(FPSPlayer& player);
};

KORVANE_ENUM(AmmoPickup::Ammo, powerUp, ammoBox);

}  // namespace korvane
