/*
 * Drives the boss along a numbered route, one waypoint at a time, until he reaches its end or
 * dies. OnStart puts him in Patrol, and in that state each frame runs Escape, which picks the
 * gait, advances the waypoint and steers the agent. Stand switches to Idle, where Escape no longer
 * runs.
 */
#include "ai/boss/BossAI.h"

#include "ai/MissionLink.h"
#include "ai/routes/AutoWayPoint.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "state/GameState.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_ENUM(BossAI::EnemyState, Idle, Patrol);
KORVANE_COMPONENT(BossAI, FIELDS(KORVANE_SOLDIER_FIELDS, enemyState, runDistance, fleeSec), OPERATIONS(EnableFlee));

void BossAI::OnCreate() {
    Soldier::OnCreate();
    if (GameState::GetInstance().currentMission != k_CompoundNight_Boss) Object().SetActive(false);
}

void BossAI::OnStart() {
    if (!target) target = FindWithTag(Tags::kPlayer);
    // Has to stay below `pickNextWaypointDistance`, 2 by default, or the agent could stop before
    // the waypoint counts as reached.
    agent->stoppingDistance = 1;
    curWayPoint = firstWayPoint;
    enemyState = EnemyState::Patrol;
    SetWalking(true);
}

void BossAI::OnFrame() {
    if (enemyState == EnemyState::Patrol) Escape();
    fleeSec = std::max(fleeSec - Time::Delta(), 0.f);
}

void BossAI::Escape() {
    if (!curWayPoint) return Stand();
    const bool pressed = fleeSec > 0 || DistanceToTarget() < runDistance;
    // Equal flags mean the wrong gait: pressed while walking, or at ease while running. Acting on
    // the change alone keeps SetWalking from drawing a new random walking pose every frame.
    if (pressed == walkOnPatrol) SetWalking(!pressed);

    if (HasReachedWaypoint()) {
        if (curWayPoint->IsEndOfRoute()) {
            if (!patrolOnce) Battle::ReportBossEscaped();
            return Stand();
        }
        if (const auto next = curWayPoint->Neighbour(curWayPoint->waypointNumber + 1)) curWayPoint = next;
    }
    agent->speed = speedAmt = PatrolSpeed();
    agent->SetDestination(curWayPoint->Position());
}

void BossAI::OnFatalHit(float) {
    Stand();
    Battle::ReportBossKilled();
}

void BossAI::SetWalking(bool walking) {
    walkOnPatrol = walking;
    SetPose(!walking ? Pose::Run : Random::Range(0, 2) == 0 ? Pose::Stroll : Pose::Walk);
}

void BossAI::Stand() {
    enemyState = EnemyState::Idle;
    agent->speed = 0;
    SetPose(Pose::Watch);
}

}  // namespace korvane
