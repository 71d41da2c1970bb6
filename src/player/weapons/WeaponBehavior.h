#pragma once

#include <string_view>

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Template.h"

namespace korvane {

class ClipPlayer;
class FPSPlayer;
class MuzzleEffects;
struct RayHit;

/// One weapon slot: it turns the trigger into shots or swings, and keeps its magazine. Only the drawn one is active.
class WeaponBehavior : public Component {
public:
    // What it is. For the shop's guns the weapons table sets the first group.
    int damage = 10;
    float damageX = 15;  ///< percent more damage at point-blank range
    float range = 100;
    float fireRate = 0.097f;  ///< seconds between shots
    float accuracy = 100;
    int bulletsPerClip = 30;
    int bulletsToReload = 50;  ///< by one step of a reload
    int maxAmmo = 999;

    float targetWidth = 0.7f;  ///< scales the spread
    int projectileCount = 1;
    float force = 200;
    float meleeSwingDelay = 0;  ///< from swing to hit; 0 for a gun
    bool unarmed = false;
    bool isGrenade = false;  ///< not a weapon, but an action of the hands
    bool semiAuto = false;
    bool burstFire = false;
    int burstShots = 3;
    bool silentShots = false;
    bool fireableUnderwater = true;
    bool PistolSprintAnim = false;  ///< light: it comes up from a sprint faster
    bool canZoom = true;
    bool showAimingCrosshair = true;
    LayerMask bulletMask;

    int weaponNumber = 0;
    bool haveWeapon = false;
    bool addsToTotalWeaps = true;
    Template weaponDropObj;

    float reloadTime = 1.75f;
    float readyTime = 0.6f;
    float reloadLastTime = 1.2f;
    float reloadAnimSpeed = 1.15f;
    float shellRldAnimSpeed = 0.7f;
    float readyAnimSpeed = 1;
    float fireAnimSpeed = 1;

    // How it looks, sounds and kicks.
    Ref<SceneObject> weaponMesh;  ///< see docs/content/guns.md
    Sound fireSnd;
    Sound reloadSnd;
    Sound reloadLastSnd;
    Sound noammoSnd;
    Sound readySnd;
    float muzzleFlashSize = 1;  ///< 0 for none
    bool useBarrelSmoke = true;
    int barrelSmokeShots = 8;
    Vec3 weaponUnzoomPosition{-0.02f, 0.0127f, 0};
    Vec3 weaponZoomPosition{-0.07f, 0.032f, 0};  ///< found from the model's `Sight`, when it has one
    Vec2 weaponSprintPosition{0.075f, 0.0075f};
    float zoomFOV = 55;
    float swayAmountUnzoomed = 1;
    float swayAmountZoomed = 1;
    float kickUp = 7;
    float kickSide = 2;
    float kickBackAmtUnzoom = -0.025f;
    float kickBackAmtZoom = -0.0175f;
    Vec3 gunAnglesTarget{};  ///< the sprint clips animate it

    // The climb of a `SmoothMouseLook`.
    bool useViewClimb = false;
    float viewClimbUp = 1;
    float viewClimbSide = 1;
    float viewClimbRight = 0.75f;
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float aimDirRecoilIncrease = 2;

    // Its state.
    int bulletsLeft = 0;    ///< in the magazine
    int ammo = 0;           ///< in reserve
    bool shooting = false;  ///< for a moment after each shot; enemies hear it
    float shootStartTime = -1;
    bool canShoot = true;  ///< not lowered
    bool sprintState = true;
    bool isSprinting = false;
    bool targetlock = false;  ///< the crosshair rests on an enemy
    bool hitObject = false;
    float aimDistance = 0;  ///< whole metres
    Vec3 hitPoint{};        ///< where the crosshair last rested on anything

    bool IsMelee() const { return meleeSwingDelay != 0; }
    bool IsFirearm() const { return !IsMelee() && !unarmed; }
    /// Within the last step of a reload that goes round by round.
    bool IsFinishingReload() const;
    /// Too far down in the sprint pose to aim.
    bool IsLowered() const;

    /// Shoots if it may.
    void Fire();
    /// From the camera to the aim point, off by the weapon's inaccuracy. Not of unit length.
    Vec3 SprayDirection() const;
    void HitObject(const RayHit& hit, Vec3 direction);
    void ResetSprintShootVariables();
    void ShootInSprintAfter(float sec);
    void MuzzFlash();
    void WeaponKick();

    // For the weapon holder.

    /// Breaks off any reload and starts lowering it.
    void BeginHolster();
    /// Brings it up out of the sprint pose, unless the player runs.
    void BeginDraw();
    /// The model's clips, if it has any.
    Ref<ClipPlayer> ModelClips() const;
    /// Does nothing when the model lacks the clip.
    void PlayModelClip(std::string_view name, float speed, float fadeSeconds);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool IsReady() const;
    bool HasCycled() const;
    void PlayHandlingSound(const Sound& sound, float pitch);
    void UpdateGunAngles();

    void UpdateTrigger();
    void UpdateBurst();
    void EndBurst();
    bool IsDrowned() const;
    bool IsReloadInTheWay() const;
    void UpdateDryFire();

    void UpdateAim();
    Routine FireOneShot();
    void Swing();
    void CastBullet(Vec3 direction);
    void CastBlade();
    float DamageAtAim() const;

    bool ReloadsByRounds() const { return bulletsToReload < bulletsPerClip; }
    void ReadReloadRequest();
    void ReloadWhenEmpty();
    bool CanReload() const;
    void StopReload();
    Routine Reload();
    Routine ReloadMagazine();
    Routine ReloadRounds();
    void Load(int rounds);

    std::string_view SprintClip() const;
    void PlaySprintClip(float speed);
    void UpdateRaising();
    void UpdateSprintPose();
    void UpdateBarrelSmoke();

    Ref<FPSPlayer> player;
    Ref<ClipPlayer> sprintClips;
    Ref<SceneObject> muzzle;
    Ref<MuzzleEffects> muzzleEffects;
    Ref<SceneObject> knifeLeftLimit;
    Ref<SceneObject> knifeRightLimit;

    float startTime = -kInfinity;     // when it was drawn
    float recoveryTime = -kInfinity;  // when it came up from a sprint
    float reloadLastStartTime = -kInfinity;
    float barrelSmokeTime = -kInfinity;
    int bulletsJustFired = 0;
    int burstShotsFired = 0;
    int hitCount = 0;  // of flesh, by this shot
    bool onceHit = false;
    bool semiState = false;
    bool burstState = false;
    bool burstHold = false;
    bool cantFireState = true;  // this press has not clicked yet
    bool waterFireState = false;
    bool swingSide = false;
    bool sprintAnimState = false;
    bool sprintingAndShooting = false;
    bool shootInSprint = false;
    Vec3 gunAngles{};
    Vec3 gunAngleVel{};
};

}  // namespace korvane
