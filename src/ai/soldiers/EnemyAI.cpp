/*
 * Runs a soldier on foot as a set of states, with a routine for each: watching, patrolling,
 * looking around, attacking and the bomber's run. Enter switches between them by stopping all
 * routines and starting the new one, so a routine that changes state has to end right there.
 * LookAround is the exception, as it starts beside the current routine and takes over by changing
 * enemyState. The senses decide the changes, but CanSeeTarget also sets how near the agent will
 * go.
 */
#include "ai/soldiers/EnemyAI.h"

#include "ai/MissionLink.h"
#include "ai/common/Senses.h"
#include "ai/damage/EnemyHealth.h"
#include "ai/soldiers/SoldierFields.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"
#include "player/explosives/GrenadeScript.h"
#include "state/GameState.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_ENUM(EnemyAI::EnemyState, Idle, Attack, LookAround, Shoot, Patrol, SuicideAttack);
KORVANE_COMPONENT(EnemyAI,
                  FIELDS(KORVANE_ENEMY_SOLDIER_FIELDS, enemyState, enemyDifficulty, randomSpawnChance, pushPower,
                         isStealthMode, isSuicideBomber, suicideTimer),
                  OPERATIONS(GoToAttack, LookingAround, SetTarget, CanSeeTarget, DestroyWaypoint));

namespace {

constexpr float kRangeAgainstOthers = 12;  // for any target but the player
constexpr float kWidestSight = 10;         // times the sight range it began with
constexpr float kLookAlertness = 1.75f;
constexpr float kSearchSeconds = 3;
constexpr float kArrival = 0.5f;

Pose AnyWalk() { return Random::Range(0, 2) == 0 ? Pose::Stroll : Pose::Walk; }

}  // namespace

void EnemyAI::OnStart() {
    // With a chance of 0.3, a draw of 0.5 removes the soldier before he goes on duty.
    if (Random::Value() > randomSpawnChance) return Object().Destroy();

    if (agent) {
        agent->stoppingDistance = dontComeCloserRange;
        agent->speed = runSpeed;
    }
    // The range fades back to this whole number, which also sets its upper limit: 25.7 gives 25
    // and 250.
    minAttackRange = std::trunc(attackRange);
    TargetPlayerByDefault();
    if (!TargetIsPlayer()) dontComeCloserRange = shootRange = kRangeAgainstOthers;
    objectWithAnims->SetBool("isStatic", isStaticEnemy);
    lastVisiblePlayerPosition = lastValidPostion = target ? target->Position() : Position();
    curWayPoint = firstWayPoint;

    // Has to come before the first state, since Enter starts no routine for a soldier who is off
    // duty. An attack ordered earlier has only set enemyState, and the test below now starts it.
    onDuty = true;
    if (IsAttacking()) {
        BeginAttack();
    } else {
        doPatrol && !isStaticEnemy ? BeginPatrol() : BeginWatch(Pose::Watch);
    }
}

void EnemyAI::OnFrame() {
    const bool calm = enemyState != EnemyState::Attack && enemyState != EnemyState::SuicideAttack;
    // Widened sight fades by 2 m a second when calm and 1 m in a fight: from 50 back to 20 takes
    // 15 or 30 seconds.
    attackRange = Clamp(attackRange - (calm ? 2 : 1) * Time::Delta(), minAttackRange, kWidestSight * minAttackRange);

    if (!target && !TargetIsPlayer()) SetTarget(std::string(Tags::kPlayer), false);  // its mark is gone
    TrackReachableTarget();
    if (isSuicideBomber && target && IsAlive()) WarnOfBomber();
}

void EnemyAI::OnControllerHit(const ControllerHit& hit) {
    constexpr float kSteppingOn = -0.3f;
    const Ref<RigidBody> body = hit.other.Body();
    if (!body || body->isKinematic || body->Object().Layer() == Layers::kPlayer) return;
    // A steeper downward move means that he is standing on the body, which is then not pushed.
    if (hit.moveDirection.y >= kSteppingOn) body->SetVelocity(Horizontal(hit.moveDirection) * pushPower);
}

// Orders and news

void EnemyAI::GoToAttack() {
    // Entering the attack again would restart its routine and cut off a shot in progress.
    if (!IsAttacking() && enemyState != EnemyState::SuicideAttack) BeginAttack();
}

void EnemyAI::SetTarget(const std::string& tag, bool enableAttack) {
    const Ref<SceneObject> found = FindWithTag(tag);
    // An unknown tag leaves both the old target and its tag in place.
    if (!found) return;
    targetTag = tag;
    target = found;
    if (enableAttack && !IsAttacking()) BeginAttack();
}

void EnemyAI::LookingAround() {
    if (!onDuty || !IsLive() || IsAttacking() || enemyState == EnemyState::SuicideAttack) return;
    if (look.IsRunning()) return Alarm(kLookAlertness);
    // Not started through Enter, so watch or patrol goes on during the startle and may still spot
    // the target first; its switch to attack then stops this look.
    look = Start(LookAround());
}

void EnemyAI::StartleAround(Vec3 point, float share) {
    for (const Ref<EnemyAI>& soldier : FindComponents<EnemyAI>()) {
        // Each soldier's own deathRange counts: with 15 and a share of two thirds, he reacts
        // within 10 m.
        if (Distance(soldier->Position(), point) < soldier->deathRange * share) soldier->LookingAround();
    }
}

void EnemyAI::OnHit() {
    constexpr float kHitCarries = 1 / 1.5f;
    if (!IsAttacking()) BeginAttack();  // this also breaks off a bomber's run
    Alarm(kHitAlertness);
    const AllGuns weapon = GameState::GetInstance().currentWeapon;
    // Hits with these two weapons alert nobody but the victim.
    if (weapon != AllGuns::Knife && weapon != AllGuns::M1911S) StartleAround(Position(), kHitCarries);
}

void EnemyAI::OnFatalHit(float damage) {
    EnemySoldier::OnFatalHit(damage);
    // The exact amount is the signal: SuicideAttack passes it to ApplyDamage, while a bomber
    // killed by another amount does not explode here.
    if (isSuicideBomber && damage == kDetonationDamage) Get<GrenadeScript>()->ExplodeBomber();
}

// Senses

bool EnemyAI::IsAlive() const { return Get<EnemyHealth>()->hitPoints > 0; }

bool EnemyAI::CanSeeTarget() {
    if (!target) return false;
    // Read before the hearing test, so whatever Alarm does to attackRange counts from the next
    // call on.
    const float sightRange = attackRange;
    if (!heardPlayer && HearsTarget()) {
        heardPlayer = true;
        Alarm(kNoiseAlertness);
    }
    if (DistanceToTarget() > sightRange) return false;

    const bool seen = InViewCone(Object(), target->Position(), viewAngle) &&
                      !Physics::Linecast(Eye(), target->Position(), kSightBlockers);
    // Out of sight he may go right up to the chase point; in sight he stops at his fighting
    // distance. Merely asking this question therefore changes how the agent moves.
    if (agent) agent->stoppingDistance = seen ? GroundRangeWithin(dontComeCloserRange) : 1;
    return seen;
}

// Turns a straight-line range into a distance on the ground. For a range of 10 and a rise of 6 it
// is 8, less the margin 7.5; a rise beyond the range gives 0 instead of the root of a negative
// number.
float EnemyAI::GroundRangeWithin(float range) const {
    constexpr float kMargin = 0.5f;
    const float rise = target->Position().y - Position().y;
    return std::max(std::sqrt(std::max(range * range - rise * rise, 0.f)) - kMargin, 0.f);
}

// The order saves work: the sight line and the search for grenades wait until a scan is due.
bool EnemyAI::SpotsDanger() { return target && IsScanDue() && (CanSeeTarget() || GrenadeDetected()); }

bool EnemyAI::SeesTargetInRange() { return target && DistanceToTarget() < shootRange && CanSeeTarget(); }

bool EnemyAI::IsAirborne() {
    if (!controller || controller->IsGrounded()) return false;
    controller->SimpleMove(kZero);
    return true;
}

// States

void EnemyAI::Enter(EnemyState state, Routine activity) {
    enemyState = state;
    // A Shoot routine stopped below never reaches its own line that clears this.
    inShoot = false;
    StopAllRoutines();
    if (onDuty && IsLive()) Start(std::move(activity));
}

void EnemyAI::BeginWatch(Pose pose) {
    SetPose(pose);
    Enter(EnemyState::Idle, StandWatch());
}

void EnemyAI::BeginPatrol() {
    if (!curWayPoint) return BeginWatch(Pose::Watch);
    SetPose(AnyWalk());
    Enter(EnemyState::Patrol, Patrol());
}

void EnemyAI::BeginAttack() { Enter(EnemyState::Attack, AttackPlayer()); }

void EnemyAI::AttackOnSight() {
    NoteSighting();
    BeginAttack();
}

void EnemyAI::GiveUp(Pose pose) {
    Halt();
    speedAmt = walkSpeed;
    BeginWatch(pose);
}

Routine EnemyAI::StandWatch() {
    for (co_await NextPhysicsStep(); enemyState == EnemyState::Idle; co_await NextPhysicsStep()) {
        if (Battle::HasFailed()) {
            Halt();
            continue;
        }
        if (IsAirborne()) continue;
        const bool everWatchful = isStaticEnemy && target && !IsFallenPlayer(*target);
        // A static soldier attacks only within shootRange, because Advance sends him back to the
        // watch beyond it; a wider test here would toss him between the two states.
        if (everWatchful ? SeesTargetInRange() : SpotsDanger()) co_return AttackOnSight();
    }
}

Routine EnemyAI::Patrol() {
    constexpr float kPauseSeconds = 1;
    // By frames: moved by the rarer physics steps, he would stutter.
    for (co_await NextFrame(); enemyState == EnemyState::Patrol; co_await NextFrame()) {
        if (!curWayPoint || (IsLastStop() && HasReachedWaypoint())) co_return BeginWatch(Pose::Watch);
        if (HasReachedWaypoint()) {
            curWayPoint = PickNextWaypoint(*curWayPoint);
            SetPose(Pose::Watch);
            co_await Seconds(kPauseSeconds);
            // LookAround may have taken over during the pause. The loop's condition then ends the
            // patrol, while a missing point leads to the watch on the next pass.
            if (enemyState != EnemyState::Patrol || !curWayPoint) continue;
            SetPose(AnyWalk());
        }
        if (!Battle::HasFailed() && SpotsDanger()) co_return AttackOnSight();
        speedAmt = PatrolSpeed();
        if (!MoveTowards(curWayPoint->Position(), kArrival) && !walkOnPatrol) SetPose(Pose::Run);
    }
}

Routine EnemyAI::LookAround() {
    constexpr float kStartleSeconds = 0.25f, kLookSeconds = 1.75f;
    if (isSuicideBomber && CanSeeTarget()) co_return AttackOnSight();
    co_await Seconds(kStartleSeconds);

    // This ends the watch or patrol loop at its next test. Enter could not be used, as it would
    // stop this routine too.
    enemyState = EnemyState::LookAround;
    if (target) RotateTowards(target->Position());
    SetPose(Pose::LookAround);
    Alarm(kLookAlertness);
    co_await Seconds(kLookSeconds);

    // A static soldier returns to his watch whatever he sees, and the check there starts the
    // attack.
    if (!CanSeeTarget() || isStaticEnemy)
        co_return doPatrol && !isStaticEnemy ? BeginPatrol() : BeginWatch(Pose::Watch);
    DistanceToTarget() < shootRange ? AttackOnSight() : BeginWatch(Pose::Watch);
}

Routine EnemyAI::AttackPlayer() {
    while (IsAlive()) {
        if (!target || Battle::HasFailed()) co_return GiveUp(Pose::Watch);

        if (!CanSeeTarget()) {
            if (isStaticEnemy && !isStealthMode) co_return BeginWatch(Pose::Watch);
            // Advance refills the timeout on each pass that sees a standing target, so the search
            // is measured from the last sighting.
            if (timeout <= 0) co_return GiveUp(Pose::Idle);
            UpdateChasePoint();
            Run(lastVisiblePlayerPosition);
            co_await NextFrame();
        } else if (!Advance()) {
            // Advance has already entered another state, so going on here would run two activities
            // at once.
            co_return;
        } else if (!isSuicideBomber && DistanceToTarget() < shootRange && IsFacingTarget()) {
            co_await Shoot();
        }
        co_await NextFrame();
    }
    Halt();
}

bool EnemyAI::Advance() {
    if (IsFallenPlayer(*target)) {
        GiveUp(Pose::Watch);
        return false;
    }
    UpdateChasePoint();
    speedAmt = runSpeed;
    timeout = kSearchSeconds;

    const float distance = DistanceToTarget();
    if (isStaticEnemy) {
        RotateTowards(target->Position());
        if (distance > shootRange) BeginWatch(Pose::Watch);
    } else if (distance > dontComeCloserRange) {
        Run(lastVisiblePlayerPosition);
    } else if (isSuicideBomber) {
        // A bomber who has come within dontComeCloserRange starts his final run instead of halting
        // to shoot.
        SetPose(Pose::SuicideRun);
        Enter(EnemyState::SuicideAttack, SuicideAttack());
        return false;
    } else {
        Halt();
        RotateTowards(target->Position());
    }
    return IsAttacking();
}

Routine EnemyAI::Shoot() {
    Halt();
    RotateTowards(target->Position());
    TakeFiringPose();
    speedAmt = 0;
    co_await Seconds(delayShootTime);
    // The target may have disappeared during the delay.
    if (!target) co_return;

    const float pause = DrawShootDuration();
    PullTrigger(pause);
    co_await Seconds(pause);
    inShoot = false;
    ShowTargetWhereFrom();
}

void EnemyAI::UpdateChasePoint() {
    // The point follows the target even out of sight. It stays put only while the agent finds no
    // more than a partial path, so the chase leads to the last position that did not give one.
    if (!agent || isStaticEnemy || agent->CalculatePath(target->Position()).status != NavPathStatus::Partial) {
        lastVisiblePlayerPosition = target->Position();
    }
}

void EnemyAI::Run(Vec3 destination) {
    RunTo(destination);
    // On the bomber's final run the pose set by Advance has to stay.
    if (agent && enemyState != EnemyState::SuicideAttack && runSpeed > walkSpeed) SetPose(Pose::Run);
}

// The bomber

Routine EnemyAI::SuicideAttack() {
    for (float suicideTimeCounter = suicideTimer; IsAlive(); co_await NextFrame()) {
        if (!CanSeeTarget()) {
            // CanSeeTarget is false without a target, so a lost one ends the run here and the
            // lines below can rely on having it.
            if (timeout <= 0 || !target) co_return GiveUp(Pose::Idle);
            Run(target->Position());
            timeout -= Time::Delta();
            co_await NextFrame();
            continue;
        }
        if (IsFallenPlayer(*target) || Battle::HasFailed()) co_return GiveUp(Pose::Idle);
        UpdateChasePoint();
        timeout = kSearchSeconds;

        if (suicideTimeCounter <= 0 || DistanceToTarget() <= shootRange) {
            Battle::HideBomberWarning();
            co_return Get<EnemyHealth>()->ApplyDamage(kDetonationDamage, kZero, kZero, false);
        }
        if (agent) {
            // Replaces the distance that CanSeeTarget has just set from dontComeCloserRange, which
            // could halt him too far away to detonate.
            agent->stoppingDistance = GroundRangeWithin(shootRange);
            Run(lastVisiblePlayerPosition);
        } else {
            MoveTowards(lastVisiblePlayerPosition, kArrival);
        }
        // The countdown runs only while the target is in sight, since the search above skips this
        // line.
        suicideTimeCounter -= Time::Delta();
    }
}

void EnemyAI::WarnOfBomber() const {
    constexpr float kWarningRange = 17, kArmsLength = 2;
    if (enemyState == EnemyState::SuicideAttack) {
        // The run shows the distance less an arm's length, 8 for a bomber 10 m away; before the
        // run the warning carries no number.
        Battle::WarnOfBomber(DistanceToTarget() - kArmsLength);
    } else if (DistanceToTarget() < kWarningRange) {
        Battle::WarnOfBomber(std::nullopt);
    }
}

}  // namespace korvane
