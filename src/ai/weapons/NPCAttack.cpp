/*
 * Fires a soldier's gun in bursts and shows the results. The frame update counts the burst and
 * calls for shots, which go off only when the gun has cycled and there is a target. A shot casts
 * its ray, plays the impact and the report, and leaves a flag behind. The late update consumes
 * that flag to light the muzzle flash and launch a tracer. The time of the last shot is shared: it
 * limits the rate of fire and tells the late update whether the gun is still firing.
 */
#include "ai/weapons/NPCAttack.h"

#include "ai/MissionLink.h"
#include "ai/soldiers/EnemySoldier.h"
#include "ai/weapons/BulletTrailManager.h"
#include "ai/weapons/Gunfire.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BoneAim.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(NPCAttack,
                  FIELDS(range, burstShots, damage, damageX, fireRate, accuracy, force, bulletsPerClip, shotMask,
                         shootPointObject, muzzleFlash, hitParticles, firesnd, fireSndRandPitch, bulletCounter),
                  OPERATIONS(Fire, DisableShootBurst));

namespace {

constexpr int kExtraBurstShots = 5;
constexpr int kFlickerFrames = 5;
constexpr float kSecondsToRaiseAlarm = 3.5f;
constexpr LayerMask kFlesh{Layers::kPlayer, Layers::kPlayerLean, Layers::kEnemies};

}  // namespace

void NPCAttack::OnCreate() {
    owner = Get<Soldier>();
    speaker = Get<SoundSource>();
    posture = GetInChildren<BoneAim>();
}

// Here fireRate is the time between two shots, so a smaller value fires faster.
bool NPCAttack::IsCycling() const { return Time::Now() - shootStartTime < fireRate; }

void NPCAttack::OnFrame() {
    if (posture) owner->target && owner->IsInFiringPose() ? posture->AimAt(owner->AimPoint()) : posture->Release();
    // With the extra shots granted, a burstShots of 3 ends the burst after eight.
    if (shotsFired >= burstShots + randShotsAmt) doneShooting = true;
    // Granted late, so only a gun's very first burst can be a single shot.
    if (shotsFired > 0) randShotsAmt = kExtraBurstShots;
    // While doneShooting is set this method does not call Fire, which is what clears the flag once
    // a shot is off.
    if (doneShooting) {
        shotsFired = 0;
    } else {
        Fire();
    }
}

void NPCAttack::Fire() {
    if (bulletsPerClip == 0 || IsCycling() || !owner->target) return;
    FireOneShot();
    shootStartTime = Time::Now();
    doneShooting = false;
    // Only the shot that finds the flag unset alerts the others, which spares a walk through all
    // soldiers at each later one.
    if (!std::exchange(alertOthers, true)) AlertOthers();
}

void NPCAttack::FireOneShot() {
    const Vec3 aimPoint = owner->AimPoint();
    const float distance = Distance(shootPointObject->Position(), aimPoint);
    const auto hit = FireShot({.shootPoint = *shootPointObject,
                               .aimPoint = aimPoint,
                               .stray = owner->AimsAtPlayer() ? DrawStray(*owner->target, accuracy) : 0,
                               .range = range,
                               .mask = shotMask,
                               .force = force,
                               .damage = DamageAtDistance(damage, damageX, distance, owner->shootRange),
                               .plainDamage = damage});
    if (hit) {
        const int layer = hit->collider->Object().Layer();
        // Flesh shows no impact particles.
        if (!kFlesh.Has(layer)) ShowImpact(*hit);
        if (layer == Layers::kPlayer) WatchForAlarm();
    }
    if (speaker && !speaker->IsPlaying() && owner->HasAudibleGun()) PlayReport(*speaker, firesnd, fireSndRandPitch);
    ++shotsFired;
    // Kept for OnLateFrame, which shows the shot and clears the flag.
    mFlashState = true;
}

void NPCAttack::ShowImpact(const RayHit& hit) const {
    if (!hitParticles) return;
    hitParticles->SetPose(hit.point, FromToRotation(kUp, hit.normal));
    for (const auto& emitter : hitParticles->GetAllInChildren<ParticleEmitter>()) emitter->Emit();
}

void NPCAttack::WatchForAlarm() {
    if (!Battle::CanBeAlarmed()) return;
    // Time runs from the first hit, whether or not hits follow closely: after one at 10 seconds,
    // another at 13 does nothing and one at 14 raises the alarm.
    if (!firstHitOnPlayer) firstHitOnPlayer = Time::Now();
    if (Time::Now() - *firstHitOnPlayer > kSecondsToRaiseAlarm) Battle::RaiseAlarm();
}

void NPCAttack::AlertOthers() const {
    for (const Ref<EnemySoldier>& soldier : EnemySoldier::All()) {
        // The shooter may be in the list itself and must not answer its own gunfire.
        if (&soldier->Object() != &Object()) soldier->AnswerGunfire(Position());
    }
}

void NPCAttack::OnLateFrame() {
    const bool firing = owner->target && owner->IsEngaging() && IsCycling();
    // The exchange stands first so that the flag is cleared even when firing is false; the other
    // way round, an old shot could flash later.
    const bool newShot = std::exchange(mFlashState, false) && firing;
    if (muzzleFlash) {
        // A new shot lights the flash for its frame; between shots it flickers on each fifth frame
        // while inShoot holds.
        muzzleFlash->SetActive(newShot || (firing && owner->inShoot && Time::FrameCount() % kFlickerFrames == 0));
    }
    if (Animator& animator = *owner->objectWithAnims; animator.HasParameter("MuzzleFlashActive")) {
        animator.SetBool("MuzzleFlashActive", firing);
    }
    if (!newShot) return;
    // The target is known to exist here, since newShot implies firing. The tracer flies to its
    // position, not to the point the ray struck.
    LaunchTracer((muzzleFlash ? muzzleFlash : shootPointObject)->Position(), owner->target->Position());
    ++bulletCounter;
}

}  // namespace korvane
