/*
 * Drives an enemy fixed to one spot: each frame it checks for a visible target in range, switches
 * between idle and attack, turns, and starts a shot cycle when none is running. Derived classes
 * supply the cycle, the effects on entering and leaving the attack, and what happens to the gun. A
 * fatal hit records the kill at once and schedules Die, which takes the corpse and gun out of the
 * rig before destroying it.
 */
#include "ai/emplacements/StationaryShooter.h"

#include "ai/common/Senses.h"
#include "ai/common/Soldier.h"
#include "ai/damage/Corpses.h"
#include "ai/weapons/BulletTrailManager.h"
#include "ai/weapons/Gunfire.h"
#include "mission/helpers/FadeOut.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BoneAim.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Time.h"
#include "player/body/FPSPlayer.h"
#include "state/SoundEffects.h"

namespace korvane {

void StationaryShooter::OnStart() {
    if (const auto player = FPSPlayer::Find()) target = player->Object();
    speaker = Get<SoundSource>();
    posture = GetInChildren<BoneAim>();
    muzzle->SetActive(false);
}

float StationaryShooter::DistanceToTarget() const { return target ? Distance(Position(), target->Position()) : 0; }

bool StationaryShooter::CanSeeTarget() const {
    // The cone is measured from the body but the sight line from the shoot point, so cover in
    // front of the gun hides the target even if the body has a clear view.
    return target && InViewCone(Object(), target->Position(), viewAngle) &&
           !Physics::Linecast(shootPointObject->Position(), target->Position(), kSightBlockers);
}

void StationaryShooter::OnFrame() {
    // No time passes while the game is paused, so nothing may turn or fire.
    if (enemyState == EnemyState::Dead || Time::Delta() == 0) return;
    const bool hasMark = target && !IsFallenPlayer(*target) && DistanceToTarget() < shootRange && CanSeeTarget();
    if (!hasMark) return SetState(EnemyState::Idle);
    if (enemyState == EnemyState::Idle) return SetState(EnemyState::Attack);

    Aim();
    // Losing the target does not stop a cycle that has begun; it runs to its end, and isShooting
    // keeps a second from starting beside it.
    if (!isShooting) Start(RunShotCycle());
}

void StationaryShooter::SetState(EnemyState state) {
    // OpenFire and CeaseFire thus run on a change of state, not on every frame.
    if (std::exchange(enemyState, state) == state) return;
    if (state == EnemyState::Attack) {
        SetStance(Stance::AimLevel);
        OpenFire();
    } else {
        muzzle->SetActive(false);
        if (posture) posture->Release();
        CeaseFire();
    }
}

void StationaryShooter::SetStance(Stance stance) { animator->SetInt("state", static_cast<int>(stance)); }

void StationaryShooter::Aim() {
    if (posture) posture->AimAt(target->Position());
    if (!IsRecoiling()) {
        const bool down = IsSteeplyBelow(shootPointObject->Position(), target->Position());
        const Stance held = down ? Stance::HoldDown : Stance::HoldLevel;
        // A new aim is ordered only while the matching hold is not set. From HoldLevel (11), a
        // target that drops steeply below gives AimDown (20), which the state hook turns into
        // HoldDown (21).
        if (animator->GetInt("state") != static_cast<int>(held)) SetStance(down ? Stance::AimDown : Stance::AimLevel);
    }
    // The limit is centred on the z axis, not on the present facing: with a viewAngle of 90, a
    // target at a yaw of 70 leaves the shooter at 45.
    const float yaw = Clamp(YawOf(target->Position() - Position()), -viewAngle / 2, viewAngle / 2);
    Object().SetRotation(Lerp(Rotation(), Euler(0, yaw, 0), rotationSpeed * Time::Delta()));
}

Routine StationaryShooter::RunShotCycle() {
    isShooting = true;
    co_await StartShooting();
    isShooting = false;
    ShowPlayerWhereFrom(Position());
}

void StationaryShooter::FireAtTarget() {
    if (!target) return;
    const float distance = Distance(shootPointObject->Position(), target->Position());
    FireShot({.shootPoint = *shootPointObject,
              .aimPoint = target->Position(),
              .stray = DrawStray(*target, accuracy),
              .range = shootRange,
              .mask = {Layers::kLooseProps, Layers::kWorld, Layers::kPlayer, Layers::kBreakables, Layers::kPlayerLean},
              .force = force,
              .damage = DamageAtDistance(damage, damageX, distance, shootRange),
              .plainDamage = damage});
    LaunchTracer(muzzle->Position(), target->Position());
}

void StationaryShooter::ApplyDamage(float amount, Vec3, Vec3 attackerPos, bool isHeadShot) {
    // Hits that land between the fatal one and Die are refused by TakeHit, so the kill is recorded
    // once.
    if (!TakeHit(amount, isHeadShot) || hitPoints > 0) return;
    lastAttacker = attackerPos;
    DieAfter(kDyingSeconds);
    DieStats();
}

void StationaryShooter::Die() {
    if (!BeginDeath()) return;
    PlayEffectAt(dieSound, Position());
    SetState(EnemyState::Dead);
    // Ends a shot cycle that is still waiting, so that it cannot fire after the death.
    StopAllRoutines();

    LeaveGun();
    Collapse(*gunnerBody, Normalized(Position() - lastAttacker));
    for (const Ref<FadeOut>& fade : gunnerBody->GetAllInChildren<FadeOut>()) fade->EnableFading();
    Object().Parent()->Destroy();
}

}  // namespace korvane
