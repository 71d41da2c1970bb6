#pragma once

#include "ai/cover/CoverClaim.h"
#include "ai/soldiers/EnemySoldier.h"
#include "platform/animation/Animator.h"
#include "state/Identifiers.h"

namespace korvane {

/// The soldier who fights from cover: he runs to a spot between himself and his target, crouches, rises to fire and
/// ducks again. Also the static shooters of the cover presets, and the rocket men.
class EnemyAINew : public EnemySoldier {
public:
    enum class EnemyState { Idle, Attack, CoverMove, Cover, Shoot, CoverShoot, Patrol, StandWatch };
    enum class ShooterType { smgShooter, shotgunShooter, pistolShooter };
    enum class StaticType { standingShooter, sittingShooter, lyingShooter };
    /// A protected mission object counts as `coop`.
    enum class TargetType { player, coop, helicopter, tank, other };

    EnemyAINew();

    EnemyState enemyState = EnemyState::Idle;
    EnemyDifficulty enemyDifficulty = EnemyDifficulty::Cover1;
    TargetType targetType = TargetType::player;

    bool canTakeCover = true;
    bool overrideDefaultCoverLogic = false;
    float coverTime = 2;            ///< crouched, before rising
    float minCoverPercentage = 25;  ///< of `shootRange`; no cover is sought from a nearer target
    int minBurstsInCover = 1;
    int maxBurstsInCover = 3;  ///< excluded
    CoverClaim cover;

    ShooterType shooterType = ShooterType::smgShooter;
    List<Ref<SceneObject>> multiWeapons;  ///< by `ShooterType`
    StaticType staticEnemyType = StaticType::standingShooter;
    List<StateMachine> staticEnemyControllers;  ///< by `StaticType`
    bool bazookaEnemy = false;
    Ref<SceneObject> bazookaTip;  ///< the rocket on the launcher

    void GoToAttack() override;
    /// Nothing changes when there is no such object.
    void SetTarget(const std::string& tag, bool enableAttack);
    void SetTargetObject(Ref<SceneObject> object, bool enableAttack);
    void SwitchAIWeapon(ShooterType st);
    void ChangeAnimatorController();
    /// One look out from the `StandWatch` state, which does not look by itself.
    void StandWatch();
    void DieStats() override;

    /// From the gun, or with `lowerPos` from the ground behind his cover. Also listens.
    bool CanSeeTarget(bool lowerPos);

    bool IsAttacking() const override { return enemyState == EnemyState::Attack; }
    bool IsEngaging() const override;
    bool HasAudibleGun() const override { return shooterType == ShooterType::smgShooter; }
    Vec3 AimPoint() const override { return aimTarget; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { cover.Release(); }
    void OnHit() override;

    void Enter(EnemyState state, Pose pose);
    void GoToIdle();
    void GoToPatrol();
    void GoToCoverMove();
    void GoToCover();
    void GoToShoot(EnemyState state = EnemyState::Shoot);
    void GoToStandWatch();

    void IdleLogic();
    void AttackLogic();
    void CoverMoveLogic();
    void CoverLogic();
    void ShootLogic();
    void CoverShootLogic();
    void PatrolLogic();

    void ReadDeveloperKeys();
    bool SpotsDanger() { return IsScanDue() && (CanSeeTarget(false) || GrenadeDetected()); }
    bool HasShot() { return CanSeeTarget(false) && DistanceToTarget() <= shootRange; }
    bool IsTargetWrecked() const;
    bool IsTooCloseForCover() const { return DistanceToTarget() < shootRange * minCoverPercentage / 100; }
    bool IsAsNearAsItGets(float within) const { return Distance(Position(), lastValidPostion) < within; }
    CoverClaim::Search SeekCover();
    bool TurnsOnAlly();
    void CloseIn();
    /// One frame of a burst that may last `window` seconds. True when it has ended.
    bool ContinueBurst(float window);
    void FireRocket();

    Vec3 aimTarget{};
    float delay = 0;       // since the last burst
    float wait = 0;        // into this burst
    float coverCount = 0;  // crouched
};

KORVANE_ENUM(EnemyAINew::StaticType, standingShooter, sittingShooter, lyingShooter);

/// Sends its soldier into the attack as the first office mission begins.
class AttackRightAfterBegining : public Component {
public:
    void Attack();

private:
    void OnStart() override;
};

}  // namespace korvane
