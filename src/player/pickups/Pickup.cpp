/*
 * Hands a trigger entry to the subclass when the collider yields a player, and ignores it once
 * this object is being destroyed, so that a taken pickup is not taken again.
 */
#include "player/pickups/Pickup.h"

#include "platform/physics/Collider.h"
#include "player/body/FPSPlayer.h"

namespace korvane {

void Pickup::OnTriggerEnter(Collider& other) {
    const auto player = other.Get<FPSPlayer>();
    if (player && !Object().IsBeingDestroyed()) OnPlayerEnter(*player);
}

}  // namespace korvane
