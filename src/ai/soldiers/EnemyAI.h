#pragma once

#include "ai/soldiers/EnemySoldier.h"

namespace korvane {

/// The basic soldier: guard, patroller, static shooter, sentry with a view cone, or suicide bomber, as the spawner
/// sets it up before its first frame. Each state is one routine, and entering a state ends the one before.
class EnemyAI : public EnemySoldier {
public:
    enum class EnemyState { Idle, Attack, LookAround, Shoot, Patrol, SuicideAttack };

    /// Calm soldiers look around, if `point` is within `share` of their `deathRange`.
    static void StartleAround(Vec3 point, float share);

    EnemyState enemyState = EnemyState::Idle;
    std::string enemyDifficulty;  ///< the preset it was built from
    float randomSpawnChance = 1;
    float pushPower = 5;
    bool isStealthMode = false;
    /// For a bomber, `dontComeCloserRange` is where the run starts and `shootRange` where he detonates.
    bool isSuicideBomber = false;
    float suicideTimer = 3;  ///< seconds of running in sight, after which he detonates anyway

    void GoToAttack() override;
    void LookingAround();
    /// Nothing changes when no object has the tag.
    void SetTarget(const std::string& tag, bool enableAttack);
    /// Also listens: the first gunfire it hears stretches its sight, from the next look on.
    bool CanSeeTarget();

    bool IsAttacking() const override { return enemyState == EnemyState::Attack; }
    bool IsEngaging() const override { return IsAttacking(); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnControllerHit(const ControllerHit& hit) override;
    void OnHit() override;
    void OnFatalHit(float damage) override;

    void Enter(EnemyState state, Routine activity);
    void BeginWatch(Pose pose);
    void BeginPatrol();
    void BeginAttack();
    void GiveUp(Pose pose);

    Routine StandWatch();
    Routine Patrol();
    Routine LookAround();
    Routine AttackPlayer();
    Routine Shoot();
    Routine SuicideAttack();

    bool IsAlive() const;
    bool IsAirborne();
    bool SpotsDanger();
    bool SeesTargetInRange();
    /// Where the agent must stop for the target to be within `range`: it measures along the ground, and the target's
    /// middle is above that.
    float GroundRangeWithin(float range) const;
    void AttackOnSight();
    /// Closes in on a target in sight. False when that has ended the attack.
    bool Advance();
    void UpdateChasePoint();
    void Run(Vec3 destination);
    void WarnOfBomber() const;

    RunningRoutine look;
    float minAttackRange = 0;
    float timeout = 3;  // how long a bomber goes on searching
    bool heardPlayer = false;
    bool onDuty = false;  // has started; an order before that only sets the state
};

}  // namespace korvane
