/*
 * Prepares a weapon slot, turns the trigger into shots and plays the sounds and clips of handling
 * it. Each frame UpdateTrigger calls Fire, directly or by way of a burst, and Fire starts
 * FireOneShot once its checks pass. The physics step does the upkeep: ammunition display,
 * reloading when empty, the dry click and the sprint pose. Readiness is judged by comparing the
 * clock with stored start times, while semiState, burstHold, cantFireState and waterFireState
 * remember what the present press has already done.
 */
#include "player/weapons/WeaponBehavior.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/Registration.h"
#include "player/MissionLink.h"
#include "player/Tuning.h"
#include "player/body/FPSPlayer.h"
#include "player/input/InputControl.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/MuzzleEffects.h"
#include "player/weapons/PlayerWeapons.h"
#include "state/SoundEffects.h"

namespace korvane {
namespace {

constexpr float kHeardSeconds = 0.4f;
constexpr float kStringSeconds = 0.75f;  // shots closer together than this are one string
constexpr float kLowAmmoShare = 0.1f;
constexpr float kRifleRecoverySeconds = 0.4f;
constexpr float kPistolRecoverySeconds = 0.2f;

}  // namespace

KORVANE_COMPONENT(WeaponBehavior,
                  FIELDS(damage, damageX, range, fireRate, accuracy, bulletsPerClip, bulletsToReload, maxAmmo,
                         targetWidth, projectileCount, force, meleeSwingDelay, unarmed, isGrenade, semiAuto, burstFire,
                         burstShots, silentShots, fireableUnderwater, PistolSprintAnim, canZoom, showAimingCrosshair,
                         bulletMask, weaponNumber, haveWeapon, addsToTotalWeaps, weaponDropObj, reloadTime, readyTime,
                         reloadLastTime, reloadAnimSpeed, shellRldAnimSpeed, readyAnimSpeed, fireAnimSpeed, weaponMesh,
                         fireSnd, reloadSnd, reloadLastSnd, noammoSnd, readySnd, muzzleFlashSize, useBarrelSmoke,
                         barrelSmokeShots, weaponUnzoomPosition, weaponZoomPosition, weaponSprintPosition, zoomFOV,
                         swayAmountUnzoomed, swayAmountZoomed, kickUp, kickSide, kickBackAmtUnzoom, kickBackAmtZoom,
                         gunAnglesTarget, useViewClimb, viewClimbUp, viewClimbSide, viewClimbRight, useRecoilIncrease,
                         shotsBeforeRecoil, aimDirRecoilIncrease, bulletsLeft, ammo, shooting, canShoot, targetlock,
                         hitObject, aimDistance, hitPoint),
                  OPERATIONS(Fire));

void WeaponBehavior::OnCreate() {
    // The slot must be a child of the object that carries PlayerWeapons, and playerObj must be set
    // by then.
    SceneObject& holder = *Object().Parent();
    player = holder.Get<PlayerWeapons>()->playerObj->Get<FPSPlayer>();
    muzzleEffects = holder.GetInChildren<MuzzleEffects>();
    sprintClips = Get<ClipPlayer>();

    // Falls back to the camera itself when the named child is missing, so the limits are usable
    // either way.
    const auto underView = [this](std::string_view name) {
        const auto found = player->mainCamTransform->FindChild(name);
        return found ? found : player->mainCamTransform;
    };
    knifeLeftLimit = underView("KnifeLeftLimit");
    knifeRightLimit = underView("KnifeRightLimit");

    muzzle = Object().FindDescendant("Muzzle");
    if (!muzzle) muzzle = Object();
    // The negated position of the sight is the offset that brings it to the origin: a sight at
    // (0.07, -0.03, 0) gives (-0.07, 0.03, 0).
    if (const auto sight = Object().FindDescendant("Sight"))
        weaponZoomPosition = -Object().PointToLocal(sight->Position());

    ammo = maxAmmo;
    // A melee weapon gets a full magazine, as Fire refuses anything with fewer than one bullet
    // left.
    bulletsLeft = IsMelee() ? bulletsPerClip : std::clamp(bulletsLeft, 0, bulletsPerClip);
    // The default of 50 with a magazine of 30 becomes 30, which makes ReloadsByRounds false; only
    // a smaller step reloads round by round.
    bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
    canZoom = canZoom && IsFirearm();
}

void WeaponBehavior::OnEnable() {
    shooting = targetlock = false;
    sprintState = true;
    // A slot first enabled before the scene has settled keeps startTime at minus infinity, so it
    // need not wait out readyTime.
    if (unarmed || !HasSceneSettled()) return;
    startTime = Time::Now() - Time::Delta();
    PlayHandlingSound(readySnd, Time::Scale());
    PlayModelClip("Ready", readyAnimSpeed, 0);
}

void WeaponBehavior::OnFrame() {
    if (Time::Delta() == 0) return;
    UpdateAim();
    player->PlayerWeaponsComponent->otherfx->pitch = Time::Scale();
    if (!unarmed && player->IsAlive()) {
        ReadReloadRequest();
        UpdateTrigger();
    }
    if (Time::Now() > shootStartTime + kHeardSeconds) shooting = false;
    UpdateGunAngles();
}

void WeaponBehavior::OnPhysicsStep() {
    if (!player->InputComponent->fireHold) ResetSprintShootVariables();
    // While the hands throw or fit the goggles, the screen keeps showing the gun that comes back.
    if (!isGrenade) {
        MissionLink::ShowAmmunition(bulletsLeft, ammo, bulletsPerClip);
        // Magazine and reserve count together. With maxAmmo at 999 the condition holds from 99
        // rounds down.
        MissionLink::ammunitionJudged.Raise(static_cast<float>(ammo + bulletsLeft) < kLowAmmoShare * maxAmmo);
    }
    if (unarmed) return;
    if (player->IsAlive()) {
        ReloadWhenEmpty();
        UpdateRaising();
        UpdateDryFire();
        UpdateBarrelSmoke();
        if (Time::Now() > shootStartTime + kStringSeconds) bulletsJustFired = 0;
    }
    UpdateSprintPose();
}

bool WeaponBehavior::IsReady() const {
    return canShoot && !player->PlayerWeaponsComponent->switching && Time::Now() > startTime + readyTime;
}

bool WeaponBehavior::HasCycled() const { return Time::Now() > shootStartTime + fireRate; }

void WeaponBehavior::PlayHandlingSound(const Sound& sound, float pitch) {
    SoundSource& otherfx = *player->PlayerWeaponsComponent->otherfx;
    otherfx.sound = sound;
    otherfx.pitch = pitch;
    PlayEffect(otherfx);
}

Ref<ClipPlayer> WeaponBehavior::ModelClips() const { return weaponMesh ? weaponMesh->Get<ClipPlayer>() : nullptr; }

void WeaponBehavior::PlayModelClip(std::string_view name, float speed, float fadeSeconds) {
    const auto clips = ModelClips();
    if (!clips || !clips->Has(name)) return;
    // Fades only when a different clip is being left. An idle model, or one replaying the same
    // clip, starts at once.
    const bool leavesAnother = clips->IsPlaying() && !clips->IsPlaying(name);
    clips->Restart(name, speed, leavesAnother ? fadeSeconds : 0);
}

void WeaponBehavior::UpdateTrigger() {
    // After a refused shot under water a held trigger is treated as released, until UpdateDryFire
    // sees it really let go and clears waterFireState.
    if (!player->InputComponent->fireHold || waterFireState) {
        semiState = burstHold = false;
    } else if (!burstFire) {
        Fire();
    } else if (!burstState && !burstHold) {
        burstState = burstHold = true;
    }
    if (burstState) UpdateBurst();
}

void WeaponBehavior::UpdateBurst() {
    // With burstShots at 3, Fire is called while burstShotsFired is below 3; after that the burst
    // stays open until the trigger is released. If the weapon stops being ready the burst is
    // dropped, and burstHold still bars a new one during the same press.
    if (!IsReady() || player->IronsightsComponent->reloading || IsLowered() || bulletsLeft < 1) {
        EndBurst();
    } else if (burstShotsFired < burstShots) {
        Fire();
    } else if (!player->InputComponent->fireHold) {
        EndBurst();
    }
}

void WeaponBehavior::EndBurst() {
    burstState = false;
    burstShotsFired = 0;
}

// Matters only while the breath is held. Even a weapon that fires under water is refused when
// swimming lowers it.
bool WeaponBehavior::IsDrowned() const {
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    return walker.holdingBreath && (!fireableUnderwater || walker.lowerGunForSwim);
}

void WeaponBehavior::Fire() {
    // A lock that holds the trigger for the player pulls it again for each shot.
    const bool triggerSpent = semiAuto && semiState && !player->autofireTargetLocked;
    // semiState is set by the first shot and cleared on release, which limits a semi-automatic gun
    // to one shot a press.
    if (bulletsLeft < 1 || triggerSpent || IsFinishingReload() || !HasCycled()) return;
    if (IsDrowned()) {
        // The exchange lets the click sound once, however long the trigger is held.
        if (std::exchange(cantFireState, false)) PlayHandlingSound(noammoSnd, 1);
        waterFireState = true;
        return;
    }
    const float recoveryTimeAmt = PistolSprintAnim ? kPistolRecoverySeconds : kRifleRecoverySeconds;
    // After coming up from a sprint, a weapon with PistolSprintAnim may fire after 0.2 seconds,
    // the others after 0.4.
    if (IsReloadInTheWay() || !IsReady() || Time::Now() <= recoveryTime + recoveryTimeAmt) return;
    if (isSprinting && !shootInSprint) {
        ShootInSprintAfter(0);
        return;
    }

    // Stands after all the checks, so that a refused pull does not break off a reload.
    StopReload();
    // Set back by a twentieth of a frame, about 0.8 milliseconds at 60 frames a second, so the
    // strict comparison in HasCycled passes that much sooner.
    shootStartTime = Time::Now() - Time::Delta() / 20;
    shooting = semiState = true;
    Start("FireOneShot", FireOneShot());
}

void WeaponBehavior::UpdateDryFire() {
    if (!player->InputComponent->fireHold) {
        cantFireState = true;
        waterFireState = false;
    } else if (cantFireState && canShoot && bulletsLeft <= 0 && ammo <= 0 && !IsLowered()) {
        PlayHandlingSound(noammoSnd, 1);
        shooting = cantFireState = false;
    }
}

}  // namespace korvane
