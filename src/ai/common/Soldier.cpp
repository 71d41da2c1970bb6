/*
 * Moves, turns and poses anyone on foot, while subclasses decide what to do. There are two ways to
 * move: RunTo and Halt steer the navigation agent, whereas MoveTowards advances by one frame and
 * has to be called again on the next. The pose lives in the animator's "state" parameter and is
 * read back from there, since state hooks change it too. OnCreate looks up the components that the
 * rest relies on, so an override has to call it.
 */
#include "ai/common/Soldier.h"

#include "ai/routes/AutoWayPoint.h"
#include "ai/weapons/NPCAttack.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CharacterController.h"
#include "state/Tags.h"

namespace korvane {
namespace {

constexpr float kNearestPitchedShot = 2;
constexpr float kSteeplyDown = -22;
constexpr float kSlightlyUp = 1;
constexpr float kQuickTurn = 10;
constexpr float kShortestTurn = 0.1f;
constexpr float kRunAcceleration = 8;
constexpr float kBraking = 60;

}  // namespace

float PitchTowards(Vec3 muzzle, Vec3 target) {
    constexpr float kDegreesPerRadian = 57.32484f;  // 180 / 3.14; the poses' thresholds are tuned to it
    // Rounding can push the component just past 1, where asin gives NaN, hence the clamp.
    return std::asin(Clamp(Normalized(target - muzzle).y, -1, 1)) * kDegreesPerRadian;
}

bool IsSteeplyBelow(Vec3 muzzle, Vec3 target) {
    // A target 20 away and 10 lower lies at about -26.6 degrees and counts. Up close a small step
    // changes the angle a lot, so within 2 nothing counts.
    return Distance(muzzle, target) > kNearestPitchedShot && PitchTowards(muzzle, target) < kSteeplyDown;
}

void Soldier::OnCreate() {
    agent = Get<NavAgent>();
    controller = Get<CharacterController>();
    gun = Get<NPCAttack>();
    if (!objectWithAnims) objectWithAnims = GetInChildren<Animator>();
}

bool Soldier::TargetIsPlayer() const { return targetTag == Tags::kPlayer; }

Vec3 Soldier::Eye() const { return gun ? gun->shootPointObject->Position() : Position() + kUp; }

bool Soldier::IsFacingTarget() const {
    return Angle(Forward(), Horizontal(target->Position() - Position())) < shootAngle;
}

void Soldier::SetPose(Pose pose) { objectWithAnims->SetInt("state", static_cast<int>(pose)); }

bool Soldier::IsInFiringPose() const {
    constexpr Pose kFiring[] = {Pose::ShootLevel, Pose::ShootDown, Pose::ShootUp, Pose::HeldDown, Pose::HeldUp};
    return std::ranges::count(kFiring, static_cast<Pose>(objectWithAnims->GetInt("state"))) > 0;
}

void Soldier::Flinch() {
    if (objectWithAnims->HasParameter("flinch")) objectWithAnims->SetTrigger("flinch");
}

void Soldier::TakeFiringPose() {
    const auto current = static_cast<Pose>(objectWithAnims->GetInt("state"));
    const Vec3 eye = Eye(), mark = target->Position();
    if (IsSteeplyBelow(eye, mark)) {
        // HeldDown is what a state hook has made of ShootDown. Setting ShootDown again would undo
        // that on each call.
        if (current != Pose::HeldDown) SetPose(Pose::ShootDown);
    } else if (Distance(eye, mark) > kNearestPitchedShot && PitchTowards(eye, mark) > kSlightlyUp) {
        if (current != Pose::HeldUp) SetPose(Pose::ShootUp);
    } else {
        SetPose(Pose::ShootLevel);
    }
}

void Soldier::Turn(Vec3 direction, float rate) {
    // Covers a share of the remaining angle, so the turn slows as it closes in: at rate 5 and a
    // frame of 0.02 s, 90 degrees off becomes 81. Pitch and roll are set to zero.
    Object().SetRotation(Euler(0, LerpAngle(YawOf(Forward()), YawOf(direction), rate * Time::Delta()), 0));
}

void Soldier::RotateTowards(Vec3 position) {
    const Vec3 way = Horizontal(position - Position());
    // A position straight above or below gives no horizontal direction to turn to.
    if (Length(way) >= kShortestTurn) Turn(way, rotationSpeed * kQuickTurn);
}

bool Soldier::MoveTowards(Vec3 position, float arrival) {
    const Vec3 way = Horizontal(position - Position());
    if (Length(way) < arrival) return true;
    Turn(way, rotationSpeed);
    // Speed depends on how well he faces the way: half at 60 degrees off, none from 90 on, so he
    // first turns on the spot.
    if (controller) controller->SimpleMove(Forward() * speedAmt * Clamp01(Dot(Forward(), Normalized(way))));
    return false;
}

void Soldier::RunTo(Vec3 destination) {
    if (!agent) return;
    agent->SetDestination(destination);
    agent->speed = runSpeed;
    agent->acceleration = kRunAcceleration;
}

void Soldier::Halt() {
    if (!agent) return;
    agent->speed = 0;
    // At the running rate of 8 he would slide on for longer. RunTo sets that value again.
    agent->acceleration = kBraking;
}

bool Soldier::IsLastStop() const { return patrolOnce && curWayPoint->IsEndOfRoute(); }

bool Soldier::HasReachedWaypoint() const {
    return Distance(Position(), curWayPoint->Position()) < pickNextWaypointDistance;
}

Ref<AutoWayPoint> Soldier::PickNextWaypoint(const AutoWayPoint& current) {
    const bool turnsBack = countBackwards ? current.waypointNumber == 1 : current.IsEndOfRoute();
    // The direction flips at either end. On a route of 1 to 3, going up turns back at 3 and going
    // down turns back at 1, and both lead to 2.
    const bool backwards = countBackwards != turnsBack;
    const Ref<AutoWayPoint> next = current.Neighbour(current.waypointNumber + (backwards ? -1 : 1));
    // Leaves `countBackwards` alone, so a failed step doesn't reverse the patrol.
    if (!next) return current.Get<AutoWayPoint>();
    countBackwards = backwards;
    return next;
}

void Soldier::DestroyWaypoint() {
    if (firstWayPoint && firstWayPoint->Object().Parent()) firstWayPoint->Object().Parent()->Destroy();
}

}  // namespace korvane
