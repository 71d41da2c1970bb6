/*
 * Drives an ally as a state machine: each frame one handler runs for the current state, and
 * handlers change state through GoTo, which also sets speed, stopping distance and animation.
 * While idle or following he looks for an enemy; finding one sets the target, and he then either
 * runs for cover or closes in until he has a shot. The fighting states rely on that target, and
 * losing it sends him back to following. On a route, playerObj is swapped for a waypoint, so the
 * same following code walks the route.
 */
#include "ai/allies/CoopAI.h"

#include "ai/allies/Locators.h"
#include "ai/common/Senses.h"
#include "ai/damage/EnemyHealth.h"
#include "ai/routes/AutoWayPoint.h"
#include "ai/weapons/NPCAttack.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "state/Tags.h"

namespace korvane {
namespace {

using enum CoopAI::AIState;

/// The values of the animator's "animState".
enum Motion { kStanding = 0, kWalking = 1, kRunning = 2, kFiring = 3, kCrouching = 5 };

// Leaves a gap between starting and ceasing to fire. With a shootRange of 20 he stops to shoot
// below 19 but goes on up to 22, so a target at the edge does not flip him between states.
constexpr float kRangeTolerance = 1.1f;

void WarnOfRouteEnd() { Log::Warning("Logical Error - Index Out Of Range"); }

}  // namespace

KORVANE_ENUM(CoopAI::AIState, Idle, FollowPlayer, FollowTarget, Shoot, Cover, CoverShoot, CoverMove);
KORVANE_COMPONENT(CoopAI,
                  FIELDS(KORVANE_SOLDIER_FIELDS, aiState, playerObj, followPlayerDistance, playerRadiusToTarget,
                         maxDistanceFromPlayer, attackRange, dontComeCloserRange, targetYOffset, delayShootTime,
                         shootDurationMin, shootDurationMax, canTakeCover, coverTime, minCoverPercentage,
                         minBurstsInCover, maxBurstsInCover, followWayPoints, wayPointGroups),
                  OPERATIONS(MoveToNextGroup, MoveToNextWayPoint, CheckPointValidity, EnableGuns));

/// Marks the places before and behind the player that an ally may take up.
class CoopFollowPointFront : public Component {};
class CoopFollowPointBack : public Component {};
KORVANE_COMPONENT(CoopFollowPointFront);
KORVANE_COMPONENT(CoopFollowPointBack);

// A path that gets only part of the way counts as invalid, as does a null point or a missing
// agent.
bool CoopAI::CheckPointValidity(Ref<SceneObject> point) const {
    return point && agent && agent->CalculatePath(point->Position()).IsComplete();
}

void CoopAI::OnStart() {
    constexpr float kFirstCheck = 1, kCheckPeriod = 5;
    targetPlayer = false;
    playerObj = FindWithTag(Tags::kPlayer);
    // Has to come after the player is found, because it replaces playerObj with the first
    // waypoint, and before GoToFollowPlayer, which reads playerObj.
    if (followWayPoints) MoveToNextGroup();
    // Gives WalkTo a fallback from the start: if the first destination is unreachable, he stays
    // where he is.
    lastReachablePosition = Position();
    GoToFollowPlayer();
    CallEvery(kFirstCheck, kCheckPeriod, "MyUpdate", &CoopAI::MyUpdate);
}

void CoopAI::OnFrame() {
    // Nothing moves or counts while time stands still.
    if (Time::Delta() == 0) return;
    if (aiState == Idle) return StandBy();
    if (aiState == AIState::FollowPlayer) return FollowPlayer();
    // Checked after the two states that need no target and before the handlers that dereference
    // it.
    if (IsTargetLost()) return GoToFollowPlayer();

    if (aiState == AIState::FollowTarget) return FollowTarget();
    if (aiState == Shoot) return FightInTheOpen();
    if (aiState == CoverMove) return RunForCover();
    aiState == Cover ? StayInCover() : FightFromCover();
}

// Changing state

void CoopAI::GoTo(AIState state) {
    aiState = state;
    // For FollowPlayer the caller has already chosen between walking and running, so the flag is
    // left alone; in the other states it follows from the state.
    if (state != AIState::FollowPlayer) isRunning = state == AIState::FollowTarget || state == CoverMove;
    agent->speed = isRunning ? runSpeed : state == AIState::FollowPlayer ? walkSpeed : 0;
    // Running to cover needs a stopping distance of 0, or the agent would halt before RunForCover
    // counts him as arrived.
    agent->stoppingDistance = state == CoverMove               ? 0
                              : state == AIState::FollowPlayer ? followPlayerDistance
                                                               : dontComeCloserRange;
    if (state == Cover) {
        coverCount = 0;
        gun->DisableShootBurst();
    }
    Animate();
}

void CoopAI::GoToFollowPlayer() {
    PickFollowPoint();
    // Must be set before GoTo, which derives speed and animation from it.
    isRunning = Distance(Position(), playerObj->Position()) > maxDistanceFromPlayer;
    GoTo(AIState::FollowPlayer);
}

void CoopAI::Animate() {
    Motion motion = isRunning ? kRunning : kWalking;
    if (aiState == Idle) motion = kStanding;
    if (aiState == Shoot) motion = kFiring;
    if (aiState == Cover || aiState == CoverShoot) motion = kCrouching;
    objectWithAnims->SetInt("animState", motion);
}

// Acts only while he is idle. He sets off again beyond followPlayerDistance plus 5, which is 10 by
// default, whereas FollowPlayer stops him at 6; the gap keeps him from starting and stopping on
// small moves. If he stays, he gets a new angle to turn through.
void CoopAI::MyUpdate() {
    constexpr float kSlack = 5;
    if (aiState != Idle) return;
    if (TargetInRange()) return GoTo(AIState::FollowTarget);
    if (Distance(Position(), playerObj->Position()) > followPlayerDistance + kSlack) return GoToFollowPlayer();
    idleRotation = static_cast<float>(Random::Range(-90, 90));
}

// Following

void CoopAI::StandBy() {
    constexpr float kTurnRate = 100;
    // idleRotation shrinks to 0 and he turns by the change. From 90 with a frame of 0.02 s it
    // drops to 88, a turn of -2 degrees.
    const float left = korvane::MoveTowards(idleRotation, 0, kTurnRate * Time::Delta());
    Object().Rotate(Euler(0, left - idleRotation, 0));
    idleRotation = left;
    LookForTarget();
}

void CoopAI::FollowPlayer() {
    constexpr float kSlack = 5;
    const float arrival = followPlayerDistance + 1;
    const float toLeader = Distance(Position(), playerObj->Position());
    if (toLeader < arrival || Distance(Position(), playerPointPos) < arrival) {
        GoTo(Idle);
        // Only playerObj changes after this wait; he stays idle until MyUpdate finds the new
        // waypoint far enough away.
        if (followWayPoints) CallAfter(Random::Range(0.25f, 0.75f), "MoveToNextWayPoint", &CoopAI::MoveToNextWayPoint);
    } else if (isRunning && toLeader < maxDistanceFromPlayer - kSlack) {
        // Drops from running to a walk at 120 with the defaults, 5 inside the distance that starts
        // a run, so he does not alternate at the limit.
        GoToFollowPlayer();
    } else {
        WalkTo(playerPointPos);
        LookForTarget();
    }
}

void CoopAI::PickFollowPoint() {
    constexpr int kDraws = 12;
    playerPointPos = playerObj->Position();
    for (int draw = 0; draw < kDraws; ++draw) {
        // The square root spreads the points evenly over the disc instead of crowding them at its
        // centre: a draw of 0.25 with a radius of 25 gives 12.5. If all twelve draws are too near
        // or unreachable, the leader's own position stands.
        const float distance = playerRadiusToTarget * std::sqrt(Random::Range(0.f, 1.f));
        const Vec3 point = playerObj->Position() + Euler(0, Random::Range(0.f, 360.f), 0) * kForward * distance;
        if (distance > followPlayerDistance && Get<EnemyLocator>()->NavPathIsValid(point)) {
            playerPointPos = point;
            return;
        }
    }
}

// An unreachable destination is ignored and he keeps heading for the last one that had a valid
// path.
void CoopAI::WalkTo(Vec3 destination) {
    if (Get<EnemyLocator>()->NavPathIsValid(destination)) lastReachablePosition = destination;
    agent->SetDestination(lastReachablePosition);
}

void CoopAI::MoveToNextGroup() {
    // The index starts at -1, so the first call picks group 0. Each group must contain at least
    // one AutoWayPoint, since the first is read unchecked.
    if (!wayPointGroups.HasIndex(++groupIndex)) return WarnOfRouteEnd();
    currentGroupWayPoints = wayPointGroups[groupIndex]->GetAllInChildren<AutoWayPoint>();
    wayPointIndex = 0;
    playerObj = &currentGroupWayPoints[0]->Object();
}

void CoopAI::MoveToNextWayPoint() {
    // With three waypoints, the call at index 2 moves the index to 3 and leaves the last waypoint
    // as his goal; only the next call warns. Going on to another group takes a separate call to
    // MoveToNextGroup.
    if (wayPointIndex >= currentGroupWayPoints.Count()) return WarnOfRouteEnd();
    if (currentGroupWayPoints.HasIndex(++wayPointIndex)) playerObj = &currentGroupWayPoints[wayPointIndex]->Object();
}

// Fighting

void CoopAI::LookForTarget() {
    // TargetInRange stores the enemy it finds, which TryCover needs for its aim point. With no
    // enemy the follow point is drawn afresh around the leader's present position.
    if (!TargetInRange()) return PickFollowPoint();
    if (!TryCover()) GoTo(AIState::FollowTarget);
}

bool CoopAI::TargetInRange() {
    const Ref<SceneObject> enemy = Get<EnemyLocator>()->LocateClosestEnemies(attackRange);
    if (!enemy) return false;
    target = enemy;
    targetTag = enemy->Tag();
    return true;
}

bool CoopAI::IsTargetLost() const { return !target || target->Get<EnemyHealth>()->hitPoints <= 0; }

// The line is traced from the given eye, so a cover position can be tested for exposure, but the
// view cone is always that of his body as it now stands.
bool CoopAI::CanSeeTargetFrom(Vec3 eye) const {
    return !Physics::Linecast(eye, AimPoint(), kSightBlockers) && InViewCone(Object(), AimPoint(), viewAngle);
}

bool CoopAI::CanShootTarget() const {
    return DistanceToAim() <= shootRange * kRangeTolerance && CanSeeTargetFrom(Eye());
}

// On true the state is already CoverMove, so a caller must not change it again.
bool CoopAI::TryCover() {
    if (!canTakeCover || cover.Seek(*agent, AimPoint(), shootRange, false) != CoverClaim::Search::Claimed) return false;
    GoTo(CoverMove);
    return true;
}

void CoopAI::FollowTarget() {
    // He only stops to fire once he has a clear shot, or a wall would hold him for good.
    if (DistanceToAim() < shootRange - 1 && CanShootTarget()) return GoTo(Shoot);
    // Within minCoverPercentage of shootRange, 10 for a range of 40 at the default 25, he closes
    // in without looking for cover.
    if (IsTooCloseForCover() || !TryCover()) WalkTo(target->Position());
}

void CoopAI::FightInTheOpen() {
    if (CanShootTarget()) {
        Burst(1);
    } else if (!TryCover()) {
        GoTo(AIState::FollowTarget);
    }
}

void CoopAI::RunForCover() {
    constexpr float kArrival = 0.75f;
    if (Distance(Position(), cover.coverPosition) >= kArrival) {
        return IsTooCloseForCover() ? GoTo(Shoot) : WalkTo(cover.coverPosition);
    }
    // Cover is good only if the target cannot be seen from it; otherwise the claim is given up and
    // he goes after the target.
    if (!CanSeeTargetFrom(cover.coverPosition)) return GoTo(Cover);
    cover.Abandon();
    GoTo(AIState::FollowTarget);
}

void CoopAI::StayInCover() {
    RotateTowards(AimPoint());
    // Cover is worth keeping only while its position is hidden from the target and he can still
    // see the target from his own eye. If either fails, he fights in the open.
    if (CanSeeTargetFrom(cover.coverPosition) || !CanSeeTargetFrom(Eye())) {
        cover.Abandon();
        return GoTo(Shoot);
    }
    coverCount += Time::Delta();
    if (coverCount >= coverTime) GoTo(CoverShoot);
}

void CoopAI::FightFromCover() {
    if (!CanShootTarget()) return GoTo(AIState::FollowTarget);
    if (Burst(Random::Range(minBurstsInCover, maxBurstsInCover))) GoTo(Cover);
}

bool CoopAI::Burst(int lengths) {
    RotateTowards(AimPoint());
    delay += Time::Delta();
    if (delay < delayShootTime) return false;

    // Fire is called once per burst; later frames only add to the burst's time.
    if (!std::exchange(inShoot, true)) gun->Fire();
    wait += Time::Delta();
    // The limit is drawn anew each frame, so with the defaults and one length a burst cannot end
    // before 0.8 s and is over soon after 1.7 s. Two lengths double both bounds.
    if (wait <= Random::Range(shootDurationMin, shootDurationMax) * static_cast<float>(lengths)) return false;
    inShoot = false;
    wait = delay = 0;
    return true;
}

}  // namespace korvane
