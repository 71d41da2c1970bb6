#pragma once

#include "ai/common/Soldier.h"
#include "ai/cover/CoverClaim.h"

namespace korvane {

/// An allied soldier, whom nothing can hurt. He keeps near the player or walks a route, and engages the nearest enemy
/// that he can reach, from cover where there is any.
class CoopAI : public Soldier {
public:
    enum class AIState { Idle, FollowPlayer, FollowTarget, Shoot, Cover, CoverShoot, CoverMove };

    AIState aiState = AIState::Idle;
    Ref<SceneObject> playerObj;  ///< what he follows: the player, or his waypoint
    float followPlayerDistance = 5;
    float playerRadiusToTarget = 25;    ///< he heads for any point this near to what he follows
    float maxDistanceFromPlayer = 125;  ///< beyond which he runs

    float attackRange = 20;
    float dontComeCloserRange = 5;
    Vec3 targetYOffset{0, 1, 0};
    float delayShootTime = 0.2f;
    float shootDurationMin = 0.8f;
    float shootDurationMax = 1.7f;

    bool canTakeCover = true;
    float coverTime = 2;            ///< hidden, between bursts
    float minCoverPercentage = 25;  ///< of `shootRange`; closer than that he does not look for cover
    int minBurstsInCover = 1;
    int maxBurstsInCover = 3;  ///< exclusive

    bool followWayPoints = false;
    List<Ref<SceneObject>> wayPointGroups;

    void MoveToNextGroup();
    void MoveToNextWayPoint();
    /// Whether he could walk all the way to `point`.
    bool CheckPointValidity(Ref<SceneObject> point) const;
    /// His gun is always in his hands.
    void EnableGuns(int) {}

    Vec3 AimPoint() const override { return target->Position() + targetYOffset; }
    bool IsInFiringPose() const override { return aiState == AIState::Shoot || aiState == AIState::CoverShoot; }

private:
    void OnStart() override;
    void OnFrame() override;

    void GoTo(AIState state);
    void GoToFollowPlayer();
    void Animate();
    void MyUpdate();

    void StandBy();
    void FollowPlayer();
    void FollowTarget();
    void FightInTheOpen();
    void RunForCover();
    void StayInCover();
    void FightFromCover();

    void PickFollowPoint();
    void WalkTo(Vec3 destination);
    void LookForTarget();
    bool TargetInRange();
    bool IsTargetLost() const;
    bool CanSeeTargetFrom(Vec3 eye) const;
    bool CanShootTarget() const;
    float DistanceToAim() const { return Distance(Position(), AimPoint()); }
    bool IsTooCloseForCover() const { return DistanceToAim() <= shootRange * minCoverPercentage / 100; }
    bool TryCover();
    /// One frame of pause or fire. Answers whether that ended a burst.
    bool Burst(int lengths);

    CoverClaim cover;
    Vec3 playerPointPos{};
    Vec3 lastReachablePosition{};
    List<Ref<AutoWayPoint>> currentGroupWayPoints;
    int groupIndex = -1;
    int wayPointIndex = -1;
    bool isRunning = false;
    float idleRotation = 0;  // degrees still to turn
    float delay = 0;         // since the last burst
    float wait = 0;          // into this one
    float coverCount = 0;
};

}  // namespace korvane
