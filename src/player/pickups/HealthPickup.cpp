#include "player/pickups/HealthPickup.h"

#include "platform/scene/Registration.h"
#include "player/body/FPSPlayer.h"
#include "state/SoundEffects.h"

namespace korvane {
namespace {

constexpr float kVolume = 0.75f;

}  // namespace

KORVANE_COMPONENT(HealthPickup, FIELDS(healthToAdd, removeOnUse, pickupSound, fullSound), OPERATIONS(PickUpItem));

void HealthPickup::PickUpItem() {
    FPSPlayer& player = *FPSPlayer::Find();
    const bool needed = player.hitPoints < player.maximumHitPoints;
    if (!needed) {
        // Telling the player that he cannot use it is heard even with the sound switched off.
        PlayAnywayAt(fullSound, Position(), kVolume);
        return;
    }
    PlayEffectAt(pickupSound, Position(), kVolume);
    player.HealPlayer(healthToAdd);
    if (removeOnUse) Object().Destroy();
}

}  // namespace korvane
