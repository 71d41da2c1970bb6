/*
 * Refills the drawn gun in two ways, depending on `thisPower`. A crate works through `PickUpItem`,
 * when the player enters or on request, and stays in place. A power-up instead checks the player's
 * distance in each frame and is collected within reach. Entering can also top up grenades,
 * whichever kind it is.
 */
#include "player/pickups/AmmoPickup.h"

#include "mission/script/Script.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "player/MissionLink.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/SoundEffects.h"
#include "state/Tags.h"

namespace korvane {
namespace {

constexpr int kGrenadeTopUp = 3;
constexpr float kPowerUpReach = 1;

void AddToReserve(WeaponBehavior& gun, int rounds) {
    // The saturating sum keeps a huge `rounds` from overflowing before the cap applies.
    gun.ammo = std::min(SaturatingAdd(gun.ammo, rounds), gun.maxAmmo);
}

}  // namespace

KORVANE_COMPONENT(AmmoPickup, FIELDS(thisPower, ammoToAdd, giveGrenade, removeOnUse, notifyText, pickupSound),
                  OPERATIONS(PickUpItem));

void AmmoPickup::OnPlayerEnter(FPSPlayer& player) {
    // Grenades are raised to three, not by three: 1 becomes 3, and 3 or more stay as they are.
    if (giveGrenade && kGrenades.Get() < kGrenadeTopUp) {
        kGrenades.Set(kGrenadeTopUp);
        player.PlayerWeaponsComponent->UpdateGrenadeStats();
        MissionLink::GrenadeToast("Grenade Collected");
    }
    PickUpItem();
}

void AmmoPickup::PickUpItem() {
    if (thisPower != Ammo::ammoBox) return;
    FPSPlayer& player = *FPSPlayer::Find();
    WeaponBehavior& gun = player.Weapon();
    const GameState& game = GameState::GetInstance();
    if (gun.ammo < gun.maxAmmo || gun.bulletsLeft < gun.bulletsPerClip) {
        MissionLink::ToastUnlessShowing(notifyText);
        AddToReserve(gun, ammoToAdd);
        // The clip is filled for free, not out of the reserve. With 80 of 90 in reserve and 30 to
        // add, the reserve ends at 90.
        gun.bulletsLeft = gun.bulletsPerClip;
        PlayEffectAt(pickupSound, Position());
    } else if (game.currentMission == k_JungleNight_First && !game.shouldAllowWeaponSwitch) {
        // Reached only with a full gun. `HandOutWeapons` sets the flag tested above, so later
        // visits with a full gun get the plain message.
        HandOutWeapons(player);
    } else {
        MissionLink::ToastUnlessShowing("Ammo Full!");
    }
}

void AmmoPickup::HandOutWeapons(FPSPlayer& player) {
    GameState::GetInstance().shouldAllowWeaponSwitch = true;
    player.PlayerWeaponsComponent->SelectWeaponPrimary();
    MissionLink::ToastUnlessShowing("Weapons Equipped!");
    if (const auto checkpoint = FindWithTag(Tags::kCheckpoint)) checkpoint->Destroy();
    Script::VoiceOver(1, 1);
    Script::Complete(0);
    Script::NotifyObjective(1, 3);
}

void AmmoPickup::OnFrame() {
    if (thisPower != Ammo::powerUp) return;
    const auto player = FPSPlayer::Find();
    if (player && Distance(player->Position(), Position()) < kPowerUpReach) CollectPowerUp(player->Weapon());
}

void AmmoPickup::CollectPowerUp(WeaponBehavior& gun) {
    if (gun.bulletsLeft >= gun.bulletsPerClip && gun.ammo >= gun.maxAmmo) {
        MissionLink::ToastUnlessShowing("Ammo Full!");
    } else {
        // The exchange fills the clip and yields its old count. A clip at 12 of 30 becomes 30 and
        // the reserve stays; one already at 30 sends 30 rounds to the reserve instead.
        if (std::exchange(gun.bulletsLeft, gun.bulletsPerClip) >= gun.bulletsPerClip)
            AddToReserve(gun, gun.bulletsPerClip);
        MissionLink::Toast(notifyText);
        PlayEffectAt(pickupSound, Position());
    }
    // A power-up disappears even if the gun was full. It is deactivated, not destroyed, which
    // marks it as free if it belongs to the pool of `AmmoPickupManager`.
    if (removeOnUse) Object().SetActive(false);
}

}  // namespace korvane
