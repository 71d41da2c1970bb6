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
    PlayEffectAt(needed ? pickupSound : fullSound, Position(), kVolume);
    if (!needed) return;
    player.HealPlayer(healthToAdd);
    if (removeOnUse) Object().Destroy();
}

}  // namespace korvane
