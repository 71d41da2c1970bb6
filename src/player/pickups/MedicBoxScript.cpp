/*
 * Heals the player on use and reports the result as a message, with a sound only when it heals.
 */
#include "player/pickups/MedicBoxScript.h"

#include "platform/scene/Registration.h"
#include "player/MissionLink.h"
#include "player/body/FPSPlayer.h"
#include "state/SoundEffects.h"

namespace korvane {

KORVANE_COMPONENT(MedicBoxScript, FIELDS(healthToAdd, removeOnUse, notifyText, pickupSound), OPERATIONS(PickUpItem));

void MedicBoxScript::PickUpItem() {
    const auto player = FPSPlayer::Find();
    if (!player) return;
    // At full health it returns before the healing and the removal, so the box remains for later.
    if (player->hitPoints >= player->maximumHitPoints) {
        MissionLink::Toast("Health Full!");
        return;
    }
    MissionLink::Toast(notifyText);
    player->HealPlayer(healthToAdd);
    PlayEffectAt(pickupSound, Position());
    if (removeOnUse) Object().Destroy();
}

}  // namespace korvane
