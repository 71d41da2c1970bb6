/*
 * Handles the taking of the gun by the current mission, then plays the sound and destroys the
 * pickup whichever mission it was.
 */
#include "player/pickups/TertiaryWeaponPickup.h"

#include "mission/script/Script.h"
#include "platform/scene/Registration.h"
#include "player/MissionLink.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"
#include "state/GameState.h"
#include "state/SoundEffects.h"

namespace korvane {

KORVANE_COMPONENT(TertiaryWeaponPickup, FIELDS(weaponType, pickupSound));

void TertiaryWeaponPickup::OnPlayerEnter(FPSPlayer& player) {
    GameState& game = GameState::GetInstance();
    switch (game.currentMission) {
        case k_JungleNight_First:
            game.shouldFinishLevel = true;
            player.PlayerWeaponsComponent->SelectWeaponTertiary(weaponType);
            Script::ArrowOff();
            break;
        // Here weaponType goes unused: the pickup completes the script's entry 0 and lets the held
        // wave go, and no gun is selected.
        case k_SeaPortCollection:
            Script::Complete(0);
            MissionLink::ReleaseHeldWave();
            break;
        case k_Prison3: player.PlayerWeaponsComponent->SelectWeaponTertiary(weaponType); break;
        default: break;
    }
    // Played at a position, not by this object, which is destroyed on the next line.
    PlayEffectAt(pickupSound, Position());
    Object().Destroy();
}

}  // namespace korvane
