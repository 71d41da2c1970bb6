/*
 * Owns the row of guns the player carries, fills in their figures at the start and switches
 * between them. Slots are numbered by AllGuns, so a gun's value is also its index in weaponOrder.
 * Requests to switch end in Select, which starts a routine that lowers the old gun, waits and
 * calls Draw for the new one. Meanwhile switchTime holds off further switches here and aiming in
 * Ironsights. Ownership lives in each gun's haveWeapon, which has to be set before the gun is
 * selected.
 */
#include "player/weapons/PlayerWeapons.h"

#include "ai/damage/EnemyHealth.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "player/MissionLink.h"
#include "player/Tuning.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/CameraKick.h"
#include "player/hud/PlayerHud.h"
#include "player/input/InputControl.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/GunSway.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/Loadout.h"
#include "player/weapons/MuzzleEffects.h"
#include "player/weapons/TunnelLights.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/SoundEffects.h"
#include "state/Tags.h"

namespace korvane {
namespace {

constexpr int kEndlessAmmo = 9999;
constexpr float kTrainingAccuracy = 100;
constexpr float kTrainingRange = 999;
constexpr float kPowerCutDelay = 5;

constexpr float kSwitchSeconds = 0.87f;
constexpr float kSprintSwitchSeconds = 0.44f;
constexpr float kLoweringSeconds = 0.2f;
constexpr float kGunLowering = -0.4f;
constexpr float kBladeLowering = -1.2f;

constexpr float kDropOffset = 0.25f;
constexpr float kDropSpin = 7;

int SlotOf(AllGuns gun) { return static_cast<int>(gun); }

// Tertiary and jeep guns come from the game state, so they must be set there before this component
// starts.
AllGuns FirstDrawn(const Loadout& loadout, const GameState& game) {
    switch (loadout.drawn) {
        case Loadout::Drawn::Knife: return AllGuns::Knife;
        case Loadout::Drawn::Hands: return AllGuns::Unarmed;
        case Loadout::Drawn::TertiaryGun: return game.tertiaryWeapon;
        case Loadout::Drawn::JeepGun: return game.jeepWeapon;
        case Loadout::Drawn::Primary: break;
    }
    return game.primaryWeapon;
}

}  // namespace

KORVANE_COMPONENT(PlayerWeapons,
                  FIELDS(playerObj, weaponOrder, firefx, otherfx, changesnd, ammoGuiObj, currentWeapon, totalWeapons,
                         switching, GrenadeObject, grenOrigin, grenadeTimer, notifyGren, fullSound, throwGrenade,
                         nightVision, nightTimer, equipNight, switchGoggle),
                  OPERATIONS(SelectWeapon, SelectWeaponNext, SelectWeaponPrimary, SelectWeaponTertiary, SelectNext,
                             SelectPrevious, SelectAny, AssignWeaponProperties, UpdateTotalWeapons, UpdateGrenadeStats,
                             DropWeapon, AnimateDarkTunnel, TunnelDark, KillPlayer));

WeaponBehavior& PlayerWeapons::WeaponAt(int index) const { return *weaponOrder[index]->Get<WeaponBehavior>(); }

void PlayerWeapons::OnCreate() {
    player = playerObj->Get<FPSPlayer>();
    tunnel = Get<TunnelLights>();
    CurrentWeaponBehaviorComponent = WeaponAt(currentWeapon);
}

void PlayerWeapons::OnStart() {
    for (int slot = 0; slot < weaponOrder.Count(); ++slot) {
        // The slot number doubles as the AllGuns value, so the order of weaponOrder must follow
        // that enum.
        WeaponAt(slot).weaponNumber = slot;
        AssignWeaponProperties(static_cast<AllGuns>(slot));
    }
    // Must follow the loop, which writes the damage from the gun's record and would overwrite
    // this.
    WeaponOf(AllGuns::Knife).damage = static_cast<int>(kKnifeKillDamage);
    Spawn(ammoGuiObj);
    UpdateGrenadeStats();
    ApplyLoadout();
    // Comes after the loadout, which decides what is owned and what counts.
    UpdateTotalWeapons();

    const AllMissions mission = GameState::GetInstance().currentMission;
    if (mission == k_TunnelDark) CallAfter(kPowerCutDelay, &PlayerWeapons::AnimateDarkTunnel);
    if (mission == k_JungleNight_Sniper) {
        if (const auto tree = FindWithTag(Tags::kPolyTree)) tree->SetActive(false);
    }
    // Raised last, so listeners find the guns filled in and the first selection already requested.
    MissionLink::loadoutChosen.Raise();
}

void PlayerWeapons::ApplyLoadout() {
    GameState& game = GameState::GetInstance();
    const Loadout loadout = LoadoutOf(game.currentMission);
    const AllGuns first = FirstDrawn(loadout, game);
    // The first gun is marked as owned too, as SelectWeapon turns down any slot but 0 that is not.
    for (const AllGuns gun : {game.primaryWeapon, game.secondaryWeapon, first}) WeaponOf(gun).haveWeapon = true;
    if (game.showAllWeapons) {
        for (const AllGuns gun : game.playerWeaponsInInventory) WeaponOf(gun).haveWeapon = true;
    }
    // The secondary gun can still be selected but is left out of totalWeapons.
    WeaponOf(game.secondaryWeapon).addsToTotalWeaps = false;
    game.shouldAllowWeaponSwitch = !loadout.Has(Loadout::kNoSwitching);

    Select(SlotOf(first));
    // The fire button shows what the hands hold: the knife over the knife, and over the bare hands of a mission that
    // asks for it, but never over a gun.
    const bool showsKnife = first == AllGuns::Knife || (first == AllGuns::Unarmed && loadout.Has(Loadout::kShowsKnife));
    if (player->hud) player->hud->ShowKnife(showsKnife);
    if (loadout.Has(Loadout::kGogglesOn)) ToggleGoggles();
}

void PlayerWeapons::AssignWeaponProperties(AllGuns gunIndex) {
    const auto record = WeaponProperties::GetInstance().GetWeaponProperties(gunIndex);
    // Without a record the gun keeps the figures it had.
    if (!record) {
        Log::Info("Invalid Weapon");
        return;
    }
    if (!weaponOrder.HasIndex(SlotOf(gunIndex))) {
        Log::Error("INDEX OUT OF RANGE = {}", SlotOf(gunIndex));
        return;
    }
    const AllMissions mission = GameState::GetInstance().currentMission;
    // Level 1 means no upgrades, so a gun at level 3 reads its record at 2. The saturating sum
    // keeps the lowest possible integer from wrapping round.
    const int upgrades = SaturatingAdd(kWeaponLevel(gunIndex).Get(), -1);
    WeaponBehavior& gun = WeaponOf(gunIndex);
    gun.fireRate = record->fireRate;
    gun.damage = record->DamageAt(upgrades);
    gun.damageX = record->distanceDMGX;
    gun.range = mission == k_Tutorial ? kTrainingRange : static_cast<float>(record->RangeAt(upgrades));
    gun.accuracy = mission == k_Tutorial ? kTrainingAccuracy : record->AccuracyAt(upgrades);
    // Endless missions enlarge only the reserve. The clip keeps its normal size, so the player
    // still reloads.
    gun.maxAmmo = IsEndlessMission(mission) ? kEndlessAmmo : record->magazineCap;
    gun.bulletsPerClip = gun.bulletsToReload = record->MagazineAt(upgrades);
}

void PlayerWeapons::UpdateTotalWeapons() {
    totalWeapons = 0;
    // Slot 0 is not counted.
    for (int slot = 1; slot < weaponOrder.Count(); ++slot) {
        if (WeaponAt(slot).haveWeapon && WeaponAt(slot).addsToTotalWeaps) ++totalWeapons;
    }
}

void PlayerWeapons::OnFrame() {
    ReadGoggleRequest();
    ReadGrenadeRequest();
    UpdateSwitching();
    UpdateSoundPause();
}

void PlayerWeapons::OnLateFrame() {
    const SceneObject& view = *player->mainCamTransform;
    // The swing is multiplied on the right, so it turns the holder about the view's own axes and
    // not the world's.
    Object().SetPose(view.Position(), view.Rotation() * Get<GunSway>()->Swing());
}

void PlayerWeapons::UpdateSwitching() {
    if (CanSwitch()) {
        if (!player->IsAlive()) {
            // The flag lets a dead player drop a gun only once, though this branch may be reached
            // on many frames.
            if (!std::exchange(deadDropped, true)) DropWeapon(currentWeapon);
        } else if (player->InputComponent->mouseWheel > 0 && OwnsAnotherWeapon()) {
            SelectWeaponNext();
        }
    }
    // Derived from switchTime each frame, so SelectWeapon need not clear the flag: it falls 0.87
    // seconds after the switch began.
    switching = Time::Now() < switchTime + kSwitchSeconds;
}

bool PlayerWeapons::CanSwitch() const {
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    // Shooting blocks a switch only for the living, so a player who dies while firing still drops
    // the gun.
    const bool handsFree = !switching && !throwGrenade && !equipNight && !walker.holdingObject &&
                           (!CurrentWeaponBehaviorComponent->shooting || !player->IsAlive());
    // A sprinting player in the air has to land first.
    return HasSceneSettled() && handsFree && (walker.grounded || !walker.IsSprinting()) &&
           Time::Now() >= sprintSwitchTime + kSprintSwitchSeconds;
}

bool PlayerWeapons::OwnsAnotherWeapon() const {
    for (int slot = 1; slot < weaponOrder.Count(); ++slot) {
        // Slot 0 and grenades do not count as something to switch to.
        if (slot != currentWeapon && WeaponAt(slot).haveWeapon && !WeaponAt(slot).isGrenade) return true;
    }
    return false;
}

void PlayerWeapons::UpdateSoundPause() {
    const bool stopped = Time::Scale() == 0;
    // Acts only on the frame when time stops or starts again, not on each frame of a pause.
    if (std::exchange(soundPaused, stopped) != stopped) stopped ? otherfx->Pause() : otherfx->Resume();
}

void PlayerWeapons::SelectWeaponNext() {
    const GameState& game = GameState::GetInstance();
    if (!game.shouldAllowWeaponSwitch) return;
    if (game.showAllWeapons) {
        // Steps round the inventory and back to its start, so the list must not be empty.
        currentIndexForFullWeaponsList = (currentIndexForFullWeaponsList + 1) % game.playerWeaponsInInventory.Count();
        SelectAndShow(game.playerWeaponsInInventory[currentIndexForFullWeaponsList]);
    } else if (game.currentWeapon == game.secondaryWeapon) {
        SelectAndShow(AllGuns::Knife);
    } else {
        // Primary leads to secondary, secondary to the knife, and the knife, like any other gun,
        // back to primary.
        SelectAndShow(game.currentWeapon == game.primaryWeapon ? game.secondaryWeapon : game.primaryWeapon);
    }
}

void PlayerWeapons::SelectWeaponPrimary() { SelectAndShow(GameState::GetInstance().primaryWeapon); }

void PlayerWeapons::SelectWeaponTertiary(AllGuns weapon) {
    GameState::GetInstance().tertiaryWeapon = weapon;
    // Needed before the selection, which would otherwise be refused.
    WeaponOf(weapon).haveWeapon = true;
    SelectAndShow(weapon);
}

void PlayerWeapons::SelectAny() { Select((currentWeapon + 1) % weaponOrder.Count()); }

void PlayerWeapons::SelectOwnedBy(int step) {
    const int count = weaponOrder.Count();
    for (int tried = 1; tried < count; ++tried) {
        // Adding count keeps the sum positive for a step of -1: from slot 0 of 5, the first try is
        // (0 + 5 - 1) % 5 = 4. The current slot itself is never tried.
        const int slot = (currentWeapon + count + tried * step) % count;
        if (WeaponAt(slot).haveWeapon && !WeaponAt(slot).isGrenade) return Select(slot);
    }
}

void PlayerWeapons::SelectAndShow(AllGuns gun) {
    if (throwGrenade || equipNight) {
        // While the hands are busy with a grenade or the goggles, the choice is only noted and no
        // switch starts here.
        currentLoadedWeapon = SlotOf(gun);
    } else {
        Select(SlotOf(gun));
    }
    if (player->hud) player->hud->ShowKnife(gun == AllGuns::Knife);
}

void PlayerWeapons::Select(int index) { Start(SelectWeapon(index)); }

Routine PlayerWeapons::SelectWeapon(int index) {
    // Slot 0 can be selected without being owned, which DropWeapon relies on. A hidden weapon
    // blocks every switch.
    if ((index != 0 && !WeaponAt(index).haveWeapon) || player->FPSWalkerComponent->hideWeapon) co_return;
    // The game state names the new gun at once, while this component's currentWeapon keeps the old
    // one until Draw. During the wait the two differ.
    GameState::GetInstance().currentWeapon = static_cast<AllGuns>(index);
    if (index != 0) WeaponAt(0).haveWeapon = false;
    player->zoomed = false;
    switchTime = Time::Now() - Time::Delta();
    switching = true;
    if (CurrentWeaponBehaviorComponent->IsLive()) CurrentWeaponBehaviorComponent->BeginHolster();

    // Before the scene has settled the new gun is drawn straight away, with no sound, camera clip
    // or wait.
    if (HasSceneSettled()) {
        PlayEffect(changesnd);
        player->CameraKickComponent->PlayClip("CameraSwitch");
        // Still asks the old gun, which is the one going down: a blade sinks by 1.2, other weapons
        // by 0.4.
        const bool melee = CurrentWeaponBehaviorComponent->IsMelee();
        player->IronsightsComponent->switchMove = melee ? kBladeLowering : kGunLowering;
        // Gives the old gun 0.2 seconds to sink before Draw deactivates it.
        co_await Seconds(kLoweringSeconds);
    }
    Draw(index);
}

void PlayerWeapons::Draw(int index) {
    currentWeapon = index;
    CurrentWeaponBehaviorComponent = WeaponAt(index);
    for (int slot = 0; slot < weaponOrder.Count(); ++slot) weaponOrder[slot]->SetActive(slot == index);
    // At the start of a scene the gun appears at the hip. Later ones rise from below.
    player->IronsightsComponent->Hold(WeaponAt(index), HasSceneSettled());
    WeaponAt(index).BeginDraw();
}

void PlayerWeapons::DropWeapon(int weapon) {
    WeaponBehavior& dropped = WeaponAt(weapon);
    // Cleared before the recount below, so the dropped gun no longer counts.
    dropped.haveWeapon = false;
    otherfx->Stop();
    // The shared effects still follow this gun's muzzle and would otherwise go on fading there.
    GetInChildren<MuzzleEffects>()->Hide();
    UpdateTotalWeapons();

    if (dropped.weaponDropObj) {
        const SceneObject& view = *player->mainCamTransform;
        const Vec3 ahead = player->Forward();
        SceneObject& loose =
            Spawn(dropped.weaponDropObj, view.Position() + (ahead - kUp) * kDropOffset, view.Rotation());
        RigidBody& body = *loose.Get<RigidBody>();
        // Pushed twice as hard while the player moves forward.
        body.AddForce(ahead * (player->FPSWalkerComponent->inputY > 0 ? 4.f : 2.f), ForceMode::Impulse);
        for (const Vec3 axis : {loose.Up(), loose.Right()}) {
            // The direction is drawn separately for each axis, so guns tumble in four different
            // ways.
            body.AddTorque(axis * (Random::Value() < 0.5f ? kDropSpin : -kDropSpin));
        }
    }
    // Leaves the player with slot 0, which needs no ownership.
    Select(0);
}

}  // namespace korvane
