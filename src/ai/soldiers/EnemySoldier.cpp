/*
 * Supplies the senses, alertness, grenade timing and kill record on which both kinds of enemy
 * soldier build their states. Calm soldiers pace their looks with IsScanDue, noise and hits widen
 * attackRange through Alarm, and TrackReachableTarget keeps the place that NoteSighting falls back
 * on. PullTrigger opens a burst and feeds its length to the grenade timer.
 */
#include "ai/soldiers/EnemySoldier.h"

#include "ai/MissionLink.h"
#include "ai/common/Senses.h"
#include "ai/damage/EnemyHealth.h"
#include "ai/soldiers/EnemyAI.h"
#include "ai/soldiers/EnemyAINew.h"
#include "ai/weapons/Launchers.h"
#include "ai/weapons/NPCAttack.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "player/body/FPSPlayer.h"

namespace korvane {
namespace {

constexpr float kScanSeconds = 0.75f;
constexpr float kFarthestSight = 1e6f;
constexpr EnemySoldier::GrenadeConfig kDeveloperGrenades{true, 5, 99, 0, 5, 1};

}  // namespace

List<Ref<EnemySoldier>> EnemySoldier::All() {
    List<Ref<EnemySoldier>> all;
    for (const auto& soldier : FindComponents<EnemyAI>()) all.emplace_back(soldier);
    for (const auto& soldier : FindComponents<EnemyAINew>()) all.emplace_back(soldier);
    return all;
}

void EnemySoldier::AnswerGunfire(Vec3 source) {
    // Any state but Attack is interrupted, including firing or crouching in cover.
    if (!IsAttacking() && Distance(Position(), source) < Battle::ActionRange()) GoToAttack();
}

bool EnemySoldier::GrenadeDetected() const {
    return Physics::CheckSphere(Position(), dontComeCloserRange, {Layers::kLiveGrenades});
}

void EnemySoldier::OnFatalHit(float damage) {
    // An exact comparison: a death dealt with precisely this damage is not recorded as a kill.
    if (damage != kDetonationDamage) DieStats();
}

void EnemySoldier::DieStats() {
    // exchange returns the old flag, so only the first call records a kill. Without a target the
    // distance counts as 0.
    if (!std::exchange(dead, true)) Get<EnemyHealth>()->RecordKill(target ? DistanceToTarget() : 0);
}

void EnemySoldier::TargetPlayerByDefault() {
    if (const auto player = FPSPlayer::Find(); player && targetPlayer && !target) target = player->Object();
}

bool EnemySoldier::IsScanDue() {
    if (Time::Now() <= lastSearchTime + kScanSeconds) return false;
    // Asking uses up the scan: after a true at 10 s, the next comes later than 10.75 s. Ask only
    // when a look follows.
    lastSearchTime = Time::Now();
    return true;
}

bool EnemySoldier::HearsTarget() const {
    return TargetIsPlayer() && DistanceToTarget() < listenRange && PlayerIsLoud();
}

// Repeated alarms multiply: noise takes 30 to 180, then 1080. The cap ends that growth.
void EnemySoldier::Alarm(float alertness) { attackRange = std::min(attackRange * alertness, kFarthestSight); }

void EnemySoldier::TrackReachableTarget() {
    if (target && agent && agent->IsLive() && agent->CalculatePath(target->Position()).IsComplete()) {
        lastValidPostion = target->Position();
    }
}

void EnemySoldier::NoteSighting() {
    // Only a partial path counts; with a complete one or none, the earlier place stays.
    if (agent && agent->CalculatePath(target->Position()).status == NavPathStatus::Partial) {
        lastVisiblePlayerPosition = lastValidPostion;
    }
}

float EnemySoldier::DrawShootDuration() const { return Random::Range(shootDurationMin, shootDurationMax); }

void EnemySoldier::PullTrigger(float seconds) {
    inShoot = true;
    if (gun) gun->Fire();
    if (Input::Held(Key::LeftShift) && Input::Held(Key::LeftControl)) grenadeConfig = kDeveloperGrenades;
    ConsiderGrenade(seconds);
}

void EnemySoldier::ConsiderGrenade(float seconds) {
    const Ref<GrenadeThrow> arm = Get<GrenadeThrow>();
    if (!arm || !grenadeConfig.grenadeEnabled || !TargetIsPlayer()) return;

    const float distance = Distance(Eye(), target->Position());
    if (distance <= grenadeConfig.throwDistanceDeActivate || distance >= grenadeConfig.throwDistanceActivate) {
        lastGrenadeTime = 0;
    } else if (lastGrenadeTime < grenadeConfig.throwTime) {
        // Adds up burst lengths, not clock time. With a throwTime of 8 and bursts of 2 s, four
        // bursts fill the timer and the fifth throws. Leaving the distance band starts it again
        // from zero.
        lastGrenadeTime += seconds;
    } else {
        lastGrenadeTime = 0;
        arm->ThrowGrenade(*target, grenadeConfig.damageRadius, grenadeConfig.DMG);
        // An animator without this trigger skips the gesture, but the grenade has already been
        // thrown.
        if (objectWithAnims->HasParameter("throw")) objectWithAnims->SetTrigger("throw");
    }
}

void EnemySoldier::ShowTargetWhereFrom() const {
    if (TargetIsPlayer()) ShowPlayerWhereFrom(Position());
}

}  // namespace korvane
