/*
 * Fires the weapon and settles what each projectile or blade stroke hits. UpdateAim looks along
 * the view and stores the aim point, distance and target, which FireOneShot's later steps use for
 * the spread and the damage. Each cast passes its hits to HitObject, which pushes, wounds, counts
 * and shows them. hitCount and onceHit are shared by all casts of one shot, so that a blast of
 * pellets counts as a single hit and splashes flesh once.
 */
#include "ai/weapons/Gunfire.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "player/MissionLink.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/CameraKick.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/Ballistics.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/ShotRoutes.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponEffects.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/SoundEffects.h"
#include "state/Tags.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

constexpr float kShotVolume = 0.9f;
constexpr float kLowestShotPitch = 0.96f;
constexpr float kShotFadeSeconds = 0.05f;
constexpr float kSwingFadeSeconds = 0.1f;
constexpr float kBladeShare = 1.f / 3;  // of the body's radius
constexpr float kForceDivisor = Time::kPhysicsStep * 100;

// Asks the game state for the current weapon, not the gun whose method is running.
bool HoldsSilencedPistol() { return GameState::GetInstance().currentWeapon == AllGuns::M1911S; }

}  // namespace

void WeaponBehavior::UpdateAim() {
    const SceneObject& view = *player->mainCamTransform;
    const auto hit = Physics::Raycast(view.Position(), view.Forward(), range, bulletMask);
    hitObject = hit.has_value();
    if (!hit) {
        // Only the lock is dropped on a miss: hitPoint and aimDistance keep the values of the last
        // thing aimed at.
        targetlock = false;
        return;
    }
    const SceneObject& aimedAt = hit->collider->Object();
    const bool person = aimedAt.Layer() == Layers::kEnemies || aimedAt.Layer() == Layers::kHeadsAndHostages;
    // Aiming at a hostage neither sets nor clears the lock. Anyone else on the two layers sets it,
    // and anything else clears it.
    if (!person || !aimedAt.HasTag(Tags::kHostage)) targetlock = person;
    // Cuts off the fraction, so 12.9 counts as 12 in the spread and the damage.
    aimDistance = std::trunc(hit->distance);
    hitPoint = hit->point;
}

Routine WeaponBehavior::FireOneShot() {
    SoundSource& firefx = *player->PlayerWeaponsComponent->firefx;
    firefx.pitch = Random::Decoration().Range(kLowestShotPitch, 1.f) * Time::Scale();
    PlayEffect(firefx, fireSnd, kShotVolume);

    if (IsMelee()) {
        Swing();
        // The blade lands after this delay, so its casts use the view as it is then and not as it
        // was when the swing began. A gun goes through without waiting.
        co_await Seconds(meleeSwingDelay);
    } else {
        // Nothing is tested here, so the caller must know that a round is loaded.
        --bulletsLeft;
        // Must precede WeaponKick, which compares this count with shotsBeforeRecoil.
        ++bulletsJustFired;
        if (burstFire) ++burstShotsFired;
        PlayModelClip("Fire", fireAnimSpeed, kShotFadeSeconds);
        WeaponKick();
        MuzzFlash();
        if (!HoldsSilencedPistol()) MissionLink::ReportLoudShot();
    }

    hitCount = 0;
    onceHit = true;
    // Counts once per shot or swing, however many projectiles it sends out.
    if (const auto statistics = GameStatisticsManager::Instance()) ++statistics->shotsFiredCurrentLevel;
    for (int i = 0; i < projectileCount; ++i) {
        if (IsMelee()) {
            CastBlade();
        } else {
            CastBullet(SprayDirection());
        }
    }
}

void WeaponBehavior::Swing() {
    player->CameraKickComponent->PlayClip(swingSide ? "CameraMeleeSwingRight" : "CameraMeleeSwingLeft",
                                          swingSide ? 1.7f : 1.6f);
    // Camera and model clips must show the same side, so swingSide flips only after both have
    // started.
    PlayModelClip(swingSide ? "MeleeSwingRight" : "MeleeSwingLeft", fireAnimSpeed, kSwingFadeSeconds);
    swingSide = !swingSide;
}

Vec3 WeaponBehavior::SprayDirection() const {
    const Vec3 toAim = hitPoint - player->mainCamTransform->Position();
    const float spread = SpreadRadius(accuracy, aimDistance, range, targetWidth);
    const float sideways = Random::Range(-spread, spread);
    const float upwards = Random::Range(-spread, spread);
    // toAim keeps its full length, so the offsets are distances at the aim point: with a spread of
    // 0.5 a bullet passes at most 0.5 to the side and 0.5 up or down there. The two draws are
    // independent and fill a square rather than a circle.
    return toAim + Normalized(Cross(-toAim, kUp)) * sideways + kUp * upwards;
}

void WeaponBehavior::CastBullet(Vec3 direction) {
    const SceneObject& view = *player->mainCamTransform;
    const auto hit = Physics::Raycast(view.Position(), direction, range, bulletMask);
    // The tracer ends at the hit only if the aim ray struck something too. Otherwise it runs
    // straight ahead to full range.
    const Vec3 end = hit && hitObject ? hit->point : view.Position() + view.Forward() * range;
    // Comes before the test for a hit, so that a shot into the sky leaves a tracer too.
    player->WeaponEffectsComponent->BulletTracers(end, *muzzle, player->FPSWalkerComponent->holdingBreath);
    if (!hit) return;

    HitObject(*hit, direction);
    if (!hit->collider->Object().HasTag(Tags::kWater)) return;
    const LayerMask liquidMask = bulletMask & ~LayerMask{Layers::kWater};
    // Water is struck as a surface of its own, and then the shot goes on from there with water
    // masked out and the full range again. One bullet can thus reach HitObject twice.
    if (const auto below = Physics::Raycast(hit->point, direction, range, liquidMask)) HitObject(*below, direction);
}

// A blade's reach is so short that it mostly rests on nothing, so it strikes where the player looks rather than at the
// last aim point.
void WeaponBehavior::CastBlade() {
    const float radius = player->FPSWalkerComponent->Radius() * kBladeShare;
    const SceneObject& view = *player->mainCamTransform;
    const Vec3 direction = view.Forward();
    // Three thick casts, from the camera and both edges of the swing, catch what a thin ray would
    // slip past. Each hit is handled by itself, but all push along the view.
    for (const auto& from : {player->mainCamTransform, knifeLeftLimit, knifeRightLimit}) {
        const auto hit = Physics::SphereCast(from->Position(), radius, from->Forward(), range, bulletMask);
        if (hit) HitObject(*hit, direction);
    }
    if (const auto hit = Physics::Raycast(view.Position(), direction, range, bulletMask)) HitObject(*hit, direction);
}

float WeaponBehavior::DamageAtAim() const {
    if (IsMelee()) return static_cast<float>(damage);
    const bool stealthy = GameState::GetInstance().IsHostageStealthMission() && HoldsSilencedPistol();
    // The falloff goes by the distance that UpdateAim measured, not by where this projectile
    // landed, so all pellets of a blast do the same damage.
    return DamageAtDistance(static_cast<float>(damage), damageX, aimDistance, range) *
           (stealthy ? WeaponProperties::stealthPistolDamageMultiplier : 1);
}

void WeaponBehavior::HitObject(const RayHit& hit, Vec3 direction) {
    SceneObject& struck = hit.collider->Object();
    if (const auto body = hit.collider->Body(); body && body->useGravity) {
        body->AddForceAtPosition(direction * force / kForceDivisor, hit.point);
    }

    // Carries both the damage after falloff and the full damage.
    const PlayerShot shot{
        struck, DamageAtAim(), static_cast<float>(damage), direction, player->mainCamTransform->Position(), IsMelee()};
    // onceHit is used up only by a shot that DeliverShot accepts, so a pellet in a wall doesn't
    // cost the blast its hit in the statistics.
    if (DeliverShot(shot) && std::exchange(onceHit, false)) {
        if (const auto statistics = GameStatisticsManager::Instance()) ++statistics->shotsHitEnemyCurrentLevel;
    }

    WeaponEffects& effects = *player->WeaponEffectsComponent;
    if (struck.HasTag(Tags::kFlesh)) {
        // Only the first flesh hit of a shot is shown. Flesh also returns before the soldiers are
        // startled and before any mark is made.
        if (++hitCount == 1) effects.ImpactEffects(hit, *this);
        return;
    }
    StartleSoldiersNear(hit.point);
    effects.ImpactEffects(hit, *this);
    effects.BulletMarks(hit, *this);
}

}  // namespace korvane
