/*
 * Runs a cover-fighting soldier as a state machine: OnFrame calls the logic of the current state,
 * and the GoTo methods change state through Enter, which also sets the pose and switches the agent
 * on or off. Idle or Patrol spots danger, Attack looks for cover or closes in, CoverMove leads to
 * Cover, and Cover alternates with CoverShoot while the spot still hides him. Shoot is the fight
 * in the open and falls back to Attack when a mobile soldier loses his shot. OnFrame sends a
 * soldier without a target to Idle first, so the fighting states use target unchecked.
 */
#include "ai/soldiers/EnemyAINew.h"

#include "ai/MissionLink.h"
#include "ai/common/Senses.h"
#include "ai/soldiers/SoldierFields.h"
#include "ai/vehicles/CarAI.h"
#include "ai/weapons/Launchers.h"
#include "ai/weapons/NPCAttack.h"
#include "mission/targets/TargetScript.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "state/GameState.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_ENUM(EnemyAINew::EnemyState, Idle, Attack, CoverMove, Cover, Shoot, CoverShoot, Patrol, StandWatch);
KORVANE_ENUM(EnemyAINew::ShooterType, smgShooter, shotgunShooter, pistolShooter);
KORVANE_ENUM(EnemyAINew::TargetType, player, coop, helicopter, tank, other);
KORVANE_COMPONENT(EnemyAINew,
                  FIELDS(KORVANE_ENEMY_SOLDIER_FIELDS, enemyState, enemyDifficulty, targetType, canTakeCover,
                         overrideDefaultCoverLogic, coverTime, minCoverPercentage, minBurstsInCover, maxBurstsInCover,
                         shooterType, multiWeapons, staticEnemyType, staticEnemyControllers, bazookaEnemy, bazookaTip),
                  OPERATIONS(GoToAttack, SetTarget, SwitchAIWeapon, ChangeAnimatorController, StandWatch,
                             DestroyWaypoint));
KORVANE_COMPONENT(AttackRightAfterBegining, OPERATIONS(Attack));

namespace {

constexpr LayerMask kCoverSightBlockers = kSightBlockers | LayerMask{Layers::kSightBlockers};
constexpr float kSightInAttack = 999;
constexpr float kRangeAgainstOthers = 12;  // in the night jungle's two escort missions
constexpr Vec3 kChestLift{0, 0.5f, 0};

}  // namespace

EnemyAINew::EnemyAINew() {
    shootDurationMin = 0.8f;
    shootDurationMax = 1.7f;
    delayShootTime = 0.2f;
}

void EnemyAINew::OnStart() {
    SwitchAIWeapon(shooterType);
    if (agent) {
        agent->stoppingDistance = 1;
        agent->speed = runSpeed;
    }
    // A preset target is looked up again by its tag, so that SetTargetObject also fills in the
    // type and the aim. The default player is merely assigned, and targetType keeps its preset
    // value.
    target || !targetPlayer ? SetTarget(targetTag, false) : TargetPlayerByDefault();

    const AllMissions mission = GameState::GetInstance().currentMission;
    if ((mission == k_JungleNight_Sniper || mission == k_JungleNight_Getaway) && !TargetIsPlayer()) {
        // GrenadeDetected uses dontComeCloserRange as its radius, so these soldiers also notice
        // live grenades from 12 away.
        dontComeCloserRange = shootRange = kRangeAgainstOthers;
    }
    // Without a target his own place stands in, which makes the distance to lastValidPostion zero
    // until a reachable target replaces it.
    aimTarget = lastValidPostion = target ? target->Position() : Position();
    if (doPatrol && !isStaticEnemy) GoToPatrol();
}

void EnemyAINew::OnFrame() {
    ReadDeveloperKeys();
    // A frame of zero length must not reach the states: ContinueBurst takes wait == 0 for the
    // start of a burst and would fire again in each such frame.
    if (dead || Time::Delta() == 0) return;
    TrackReachableTarget();

    if (!target && enemyState != EnemyState::Idle && enemyState != EnemyState::StandWatch) return GoToIdle();
    switch (enemyState) {
        case EnemyState::Idle: IdleLogic(); break;
        case EnemyState::Attack: AttackLogic(); break;
        case EnemyState::CoverMove: CoverMoveLogic(); break;
        case EnemyState::Cover: CoverLogic(); break;
        case EnemyState::Shoot: ShootLogic(); break;
        case EnemyState::CoverShoot: CoverShootLogic(); break;
        case EnemyState::Patrol: PatrolLogic(); break;
        case EnemyState::StandWatch: break;
    }
    // Follows the state's logic, so it cancels a run that was ordered there in this frame.
    if (Battle::HasFailed()) Halt();
}

void EnemyAINew::ReadDeveloperKeys() {
    if (!Input::Held(Key::LeftShift)) return;
    for (int index = 0; const Key key : {Key::Digit1, Key::Digit2, Key::Digit3}) {
        if (Input::Held(key)) return SwitchAIWeapon(static_cast<ShooterType>(index));
        ++index;
    }
}

// Orders and news

void EnemyAINew::SetTarget(const std::string& tag, bool enableAttack) {
    SetTargetObject(FindWithTag(tag), enableAttack);
}

void EnemyAINew::SetTargetObject(Ref<SceneObject> object, bool enableAttack) {
    if (!object) return;
    target = object;
    targetTag = object->Tag();
    aimTarget = object->Position();
    targetPlayer = TargetIsPlayer();
    // With any other tag targetType stays as it was, so a helicopter or tank must have its type
    // set beforehand.
    if (targetPlayer) targetType = TargetType::player;
    if (targetTag == Tags::kCoOp || targetTag == Tags::kTarget1 || targetTag == Tags::kTarget2) {
        targetType = TargetType::coop;
    }
    if (enableAttack) GoToAttack();
}

void EnemyAINew::SwitchAIWeapon(ShooterType st) {
    const int chosen = static_cast<int>(st);
    // Without a weapon at that index nothing changes, and shooterType goes on matching the weapon
    // in his hands.
    if (!multiWeapons.HasIndex(chosen)) return;
    shooterType = st;
    objectWithAnims->SetInt("shooterType", chosen);
    for (int index = 0; index < multiWeapons.Count(); ++index) multiWeapons[index]->SetActive(index == chosen);
}

void EnemyAINew::ChangeAnimatorController() {
    const int pose = static_cast<int>(staticEnemyType);
    if (isStaticEnemy && staticEnemyControllers.HasIndex(pose)) objectWithAnims->machine = staticEnemyControllers[pose];
}

void EnemyAINew::StandWatch() {
    if (Battle::HasFailed()) return Halt();
    if (!target || !SpotsDanger()) return;
    NoteSighting();
    GoToAttack();
}

void EnemyAINew::OnHit() {
    // GoToAttack comes first because it sets attackRange to 999. Alarm then stretches that to
    // 2997; the other way round, the stretch would be overwritten.
    if (enemyState == EnemyState::Idle) GoToAttack();
    Alarm(kHitAlertness);
}

void EnemyAINew::DieStats() {
    // Must be tested before the base call, which sets dead. A repeated call would otherwise count
    // the same rocketeer twice.
    if (dead) return;
    EnemySoldier::DieStats();
    cover.Release();
    Halt();
    if (bazookaEnemy) Battle::CountQuarry(Battle::Quarry::Rocketeer);
}

// Senses

bool EnemyAINew::IsEngaging() const { return enemyState == EnemyState::Shoot || enemyState == EnemyState::CoverShoot; }

bool EnemyAINew::CanSeeTarget(bool lowerPos) {
    if (agent) agent->stoppingDistance = 1;
    // Taken before the noise can stretch attackRange, so a sound helps from the next look on: with
    // a range of 30 this look still reaches 30, the next one 180.
    const float sightRange = attackRange;
    if (HearsTarget()) Alarm(kNoiseAlertness);
    if (DistanceToTarget() > sightRange) return false;

    const Vec3 from = lowerPos ? cover.coverPosition : Eye();
    // A clear line also stores the point as aimTarget, even if the view cone rejects the target
    // afterwards.
    const auto aimAt = [&](Vec3 point) {
        if (Physics::Linecast(from, point, kCoverSightBlockers)) return false;
        aimTarget = point;
        return true;
    };
    // Allies and vehicles stand on their origins; what is shot at is their body.
    const bool standsOnOrigin = targetType == TargetType::coop || target->Get<CarDamage>();
    const Vec3 mark = target->Position() + (standsOnOrigin ? kChestLift : kZero);
    const bool clear = aimAt(mark) || (TargetIsPlayer() && aimAt(target->Position() + kChestLift));
    return clear && InViewCone(Object(), mark, viewAngle);
}

bool EnemyAINew::IsTargetWrecked() const { return Battle::IsWrecked(*target); }

// Entering the states

void EnemyAINew::Enter(EnemyState state, Pose pose) {
    enemyState = state;
    SetPose(pose);
    // A patrol walks with the character controller, and a watch stays where the patrol ended.
    if (agent) agent->SetEnabled(state != EnemyState::Patrol && state != EnemyState::StandWatch);
}

void EnemyAINew::GoToIdle() {
    // A soldier whose ally is gone turns on the player instead of resting. If no player is found,
    // SetTarget changes nothing and the next frame tries again.
    if (!target && targetType == TargetType::coop) return SetTarget(std::string(Tags::kPlayer), true);
    Enter(EnemyState::Idle, Pose::Watch);
    Halt();
    speedAmt = walkSpeed;
}

void EnemyAINew::GoToPatrol() {
    curWayPoint = firstWayPoint;
    Enter(EnemyState::Patrol, Pose::Walk);
    speedAmt = walkSpeed;
}

void EnemyAINew::GoToAttack() {
    Enter(EnemyState::Attack, Pose::Run);
    attackRange = kSightInAttack;
    speedAmt = runSpeed;
}

void EnemyAINew::GoToCoverMove() {
    Enter(EnemyState::CoverMove, Pose::Run);
    speedAmt = runSpeed;
}

void EnemyAINew::GoToCover() {
    Enter(EnemyState::Cover, Pose::Crouch);
    coverCount = 0;
    if (gun) gun->DisableShootBurst();
}

void EnemyAINew::GoToShoot(EnemyState state) {
    Enter(state, state == EnemyState::CoverShoot ? Pose::Crouch : Pose::ShootLevel);
    // Restarts the pause, so delayShootTime passes before the first burst in the new state.
    delay = 0;
    inShoot = false;
}

void EnemyAINew::GoToStandWatch() {
    Enter(EnemyState::StandWatch, Pose::Watch);
    speedAmt = walkSpeed;
}

// The states

CoverClaim::Search EnemyAINew::SeekCover() {
    if (!canTakeCover || !agent) return CoverClaim::Search::NoSpot;
    const auto result = cover.Seek(*agent, target->Position(), shootRange, overrideDefaultCoverLogic);
    if (result == CoverClaim::Search::Claimed) GoToCoverMove();
    return result;
}

void EnemyAINew::IdleLogic() {
    // Wider than the 2 at which CloseIn gives up. A soldier who stopped 1.9 from the last
    // reachable place therefore doesn't set off again at once, unless the cover search ends as
    // Unreachable.
    constexpr float kNotWorthRunning = 3;
    if (!target) return;
    if (IsFallenPlayer(*target) || IsTargetWrecked()) return Halt();
    if (!SpotsDanger()) return;
    if (DistanceToTarget() < shootRange) return GoToShoot();
    if (isStaticEnemy) return;

    const bool cutOff = agent && agent->PathStatus() != NavPathStatus::Complete;
    if (cutOff && IsAsNearAsItGets(kNotWorthRunning)) return Halt();

    const CoverClaim::Search search = SeekCover();
    if (search == CoverClaim::Search::Claimed) return;
    if (search == CoverClaim::Search::NoSpot && IsAsNearAsItGets(kNotWorthRunning)) return Halt();
    Log::Info("{}", search == CoverClaim::Search::Unreachable ? "ATTACKING-1!!!" : "ATTACKING-2!!!");
    GoToAttack();
}

bool EnemyAINew::TurnsOnAlly() {
    // Asked only while he is after the player. Once he has switched to an ally, this yields null,
    // SetTargetObject ignores it, and the attack goes on against that ally.
    const Ref<SceneObject> ally = TargetIsPlayer() ? Battle::AllyNearerThan(Object(), DistanceToTarget()) : nullptr;
    SetTargetObject(ally, true);
    return bool(ally);
}

void EnemyAINew::AttackLogic() {
    if (TurnsOnAlly()) return;
    if (IsFallenPlayer(*target)) return GoToIdle();
    // With a shootRange of 20 and the default 25 percent, cover is sought from 5 away or farther.
    // Any result but Claimed leaves him in Attack, to close in or fire.
    if (!IsTooCloseForCover() && SeekCover() == CoverClaim::Search::Claimed) return;
    if (DistanceToTarget() > shootRange || !CanSeeTarget(false)) return CloseIn();

    Halt();  // or the agent would keep turning him the way it goes
    RotateTowards(target->Position());
    if (IsFacingTarget()) GoToShoot();
}

void EnemyAINew::CloseIn() {
    constexpr float kNowhereToGo = 2;
    if (!IsAsNearAsItGets(kNowhereToGo)) return RunTo(lastValidPostion);
    Log::Info("Stuck in Attack");
    GoToIdle();
}

void EnemyAINew::CoverMoveLogic() {
    constexpr float kAtCover = 1;
    if (Distance(Position(), cover.coverPosition) < kAtCover) {
        Halt();
        // Seeing the target from the ground here means that the spot doesn't hide him, so he gives
        // it up before crouching.
        if (CanSeeTarget(true)) {
            cover.Abandon();
            return GoToAttack();
        }
        RotateTowards(target->Position());
        GoToCover();
    } else if (IsTooCloseForCover()) {
        RotateTowards(target->Position());
        Halt();
        GoToShoot();
    } else {
        RunTo(cover.coverPosition);
        // The usual distance of 1, which CanSeeTarget restores, could stop him right at the limit
        // of the arrival test, which wants less than 1.
        if (agent) agent->stoppingDistance = 0;
    }
}

void EnemyAINew::CoverLogic() {
    if (IsFallenPlayer(*target)) return GoToIdle();
    // The spot is worth keeping only while the target is hidden from the ground but visible from
    // the gun. If the first look succeeds he is exposed; if the second fails he couldn't fire over
    // the cover.
    if (CanSeeTarget(true) || !CanSeeTarget(false)) {
        cover.Abandon();
        return GoToShoot();
    }
    RotateTowards(target->Position());
    coverCount += Time::Delta();
    if (coverCount >= coverTime) GoToShoot(EnemyState::CoverShoot);
}

void EnemyAINew::ShootLogic() {
    // Only the first protected object is spared once it is a wreck.
    if ((targetTag == Tags::kTarget1 && IsTargetWrecked()) || IsFallenPlayer(*target)) return GoToIdle();
    if (!HasShot()) {
        if (isStaticEnemy) return GoToIdle();
        Log::Info("ATTACKING-3!!!");
        return GoToAttack();
    }
    const bool isProtectedObject = target->Get<TargetScript>() && !IsTargetWrecked();
    // At anything but the player, an ally or an intact protected object he holds his fire, though
    // a rocket man still turns towards it. During a burst delay keeps growing, so this stays true
    // until ContinueBurst resets it.
    const bool ready =
        delay >= delayShootTime && (TargetIsPlayer() || targetType == TargetType::coop || isProtectedObject);
    if (ready || bazookaEnemy) RotateTowards(target->Position());
    if (ready) ContinueBurst(DrawShootDuration());
    delay += Time::Delta();
}

void EnemyAINew::CoverShootLogic() {
    if (bazookaEnemy && IsFallenPlayer(*target)) return GoToIdle();
    if (!HasShot()) return GoToAttack();

    RotateTowards(target->Position());
    TakeFiringPose();  // he rises during the pause, or his first shots would go into his own cover
    if (delay >= delayShootTime) {
        const float burst = DrawShootDuration();
        // The upper bound is excluded, so the defaults multiply by 1 or 2. With bursts of 0.8 to
        // 1.7 s the window lies between 0.8 and 3.4 s.
        if (ContinueBurst(burst * static_cast<float>(Random::Range(minBurstsInCover, maxBurstsInCover))))
            return GoToCover();
    }
    delay += Time::Delta();
}

// The window is drawn anew every frame, so a burst ends soon after the shortest that it may be.
bool EnemyAINew::ContinueBurst(float window) {
    TakeFiringPose();
    Halt();
    // Zero marks the first frame of a burst, so the trigger is pulled once and later frames just
    // let the time run.
    if (wait == 0) bazookaEnemy ? FireRocket() : PullTrigger(window);
    wait += Time::Delta();
    if (wait <= window) return false;

    inShoot = false;
    delay = wait = 0;
    ShowTargetWhereFrom();
    if (bazookaTip) bazookaTip->SetActive(true);
    return true;
}

void EnemyAINew::FireRocket() {
    constexpr float kAimingSeconds = 0.25f;
    if (bazookaTip) bazookaTip->SetActive(false);
    objectWithAnims->SetTrigger("FireBazooka");
    // A rocket man needs both a BazookaFire component and a gun, as neither is checked here.
    Get<BazookaFire>()->FireBazooka(target->Position(), gun->shootPointObject, kAimingSeconds);
}

void EnemyAINew::PatrolLogic() {
    constexpr float kArrival = 0.1f;
    if (!curWayPoint) return GoToStandWatch();

    // Copied before curWayPoint may move on, so this frame still ends with a step towards the old
    // waypoint.
    const Vec3 waypoint = curWayPoint->Position();
    if (HasReachedWaypoint()) IsLastStop() ? GoToStandWatch() : void(curWayPoint = PickNextWaypoint(*curWayPoint));
    if (SpotsDanger()) {
        NoteSighting();
        GoToAttack();
    }
    speedAmt = PatrolSpeed();
    MoveTowards(waypoint, kArrival);
}

void AttackRightAfterBegining::OnStart() {
    // The soldier's own OnStart may send him on patrol, which would replace an attack ordered
    // before it.
    constexpr float kDelaySeconds = 0.2f;
    if (GameState::GetInstance().currentMission == k_Office1) {
        CallAfter(kDelaySeconds, "Attack", &AttackRightAfterBegining::Attack);
    }
}

void AttackRightAfterBegining::Attack() {
    if (const auto soldier = Get<EnemyAINew>()) soldier->GoToAttack();
}

}  // namespace korvane
