#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

class Animator;
class AutoWayPoint;
class CharacterController;
class NPCAttack;
class NavAgent;

/// The values of the animators' "state" parameter. State hooks turn the two pitched poses into their held forms.
enum class Pose {
    Watch = -1,
    Idle = 0,
    Stroll = 1,
    Walk = 2,
    Run = 4,
    ShootLevel = 5,
    LookAround = 6,
    SuicideRun = 9,
    ShootDown = 15,
    ShootUp = 25,
    HeldDown = 115,
    HeldUp = 125,
    Crouch = 900,
};

/// Degrees that a shot from `muzzle` must rise to meet `target`.
float PitchTowards(Vec3 muzzle, Vec3 target);
bool IsSteeplyBelow(Vec3 muzzle, Vec3 target);

/// What everybody on foot has in common: legs, a route, a target and a stance. It also answers what the gun and the
/// health component on the same object ask of their owner.
class Soldier : public Component {
public:
    float walkSpeed = 1;
    float runSpeed = 6;
    float speedAmt = 1;  ///< of `MoveTowards`
    float rotationSpeed = 5;

    Ref<SceneObject> target;
    std::string targetTag = "Player";
    bool targetPlayer = true;
    float shootRange = 15;
    float shootAngle = 3;  ///< it fires only at a target this close to straight ahead
    float viewAngle = 360;
    bool inShoot = false;  ///< between pulling the trigger and the pause's end

    bool doPatrol = true;
    bool patrolOnce = false;
    bool walkOnPatrol = true;
    bool countBackwards = false;
    float pickNextWaypointDistance = 2;
    Ref<AutoWayPoint> firstWayPoint;
    Ref<AutoWayPoint> curWayPoint;

    Ref<Animator> objectWithAnims;  ///< the first one below it, unless set

    /// Up the numbers to the route's end, and back down. Answers `current` where the route is broken.
    Ref<AutoWayPoint> PickNextWaypoint(const AutoWayPoint& current);
    /// Destroys the route that it began on.
    void DestroyWaypoint();

    /// Turns quickly, by yaw alone.
    void RotateTowards(Vec3 position);
    /// Turns and walks with the character controller. Answers whether it is already within `arrival`.
    bool MoveTowards(Vec3 position, float arrival);

    // For the gun
    virtual Vec3 AimPoint() const { return target->Position(); }
    virtual bool IsEngaging() const { return true; }
    virtual bool HasAudibleGun() const { return true; }
    virtual bool IsInFiringPose() const;
    bool AimsAtPlayer() const { return targetPlayer && TargetIsPlayer(); }

    // For the health component, once the hit points have been taken off
    void Flinch();
    virtual void OnHit() {}
    virtual void OnFatalHit(float /*damage*/) {}

protected:
    void OnCreate() override;

    bool TargetIsPlayer() const;
    /// Where the gun's shots and the lines of sight begin.
    Vec3 Eye() const;
    float DistanceToTarget() const { return Distance(Position(), target->Position()); }
    bool IsFacingTarget() const;

    void SetPose(Pose pose);
    /// Level, up or down, by where the target is.
    void TakeFiringPose();

    void RunTo(Vec3 destination);
    void Halt();
    /// Whether `patrolOnce` ends the patrol at the current waypoint.
    bool IsLastStop() const;
    bool HasReachedWaypoint() const;
    float PatrolSpeed() const { return walkOnPatrol ? walkSpeed : runSpeed; }

    // Each may be absent.
    Ref<NavAgent> agent;
    Ref<CharacterController> controller;
    Ref<NPCAttack> gun;

private:
    void Turn(Vec3 direction, float rate);
};

}  // namespace korvane

/// For the `FIELDS` of a kind of soldier.
#define KORVANE_SOLDIER_FIELDS                                                                                       \
    walkSpeed, runSpeed, rotationSpeed, target, targetTag, targetPlayer, shootRange, shootAngle, viewAngle, inShoot, \
        doPatrol, patrolOnce, walkOnPatrol, countBackwards, pickNextWaypointDistance, firstWayPoint, curWayPoint,    \
        objectWithAnims
