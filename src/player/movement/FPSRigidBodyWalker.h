#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/LayerMask.h"

namespace korvane {

class CapsuleCollider;
class Footsteps;
class FPSPlayer;
class RigidBody;

/// The player's physical body: it stands, turns with the view, jumps, falls, swims and tires. `PlayerMovement` does the
/// everyday walking; this adds its own speed to that only in a sprint.
class FPSRigidBodyWalker : public Component {
public:
    Ref<SceneObject> mainObj;    ///< its parent while it rides nothing
    Ref<SceneObject> CameraObj;  ///< what the look turns
    Ref<SceneObject> leanObj;
    LayerMask clipMask;  ///< what it stands on and bumps into
    float playerHeightMod = 0;

    float walkSpeed = 4;
    float sprintSpeed = 9;
    float swimSpeed = 4;
    float climbSpeed = 4;
    float InputLerpSpeed = 3;
    float maxVelocityChange = 5;  ///< in one physics step
    float diagonalStrafeAmt = 0.7071f;
    float backwardSpeedPercentage = 0.6f;
    float strafeSpeedPercentage = 0.8f;
    float crouchSpeedPercentage = 0.35f;
    float proneSpeedPercentage = 0.45f;
    float zoomSpeedPercentage = 0.6f;
    float slopeLimit = 50;

    bool limitedSprint = true;
    bool sprintRegenWait = true;  ///< spent stamina returns all at once, `sprintRegenTime` after the sprint
    float staminaForSprint = 5;   ///< seconds
    float sprintRegenTime = 3;

    float jumpSpeed = 3;  ///< the jump's height under `gravity` alone
    float gravity = 15;   ///< on top of the world's
    float antiBunnyHopFactor = 0.35f;
    float fallDamageThreshold = 5.5f;
    float fallDamageMultiplier = 2;
    float holdBreathDuration = 15;
    float drownDamage = 7;

    float crouchHeightPercentage = 0.5f;
    float proneCamHeight = -0.3f;
    float camDampSpeed = 0.1f;
    bool lowerGunForClimb = true;
    bool lowerGunForSwim = true;
    bool lowerGunForHold = true;

    float inputX = 0;
    float inputY = 0;  ///< 1 while the joystick is pushed, whichever way
    bool moving = false;
    bool sprintActive = false;  ///< asked for
    bool cancelSprint = false;
    bool canRun = false;     ///< really sprinting
    bool zoomSpeed = false;  ///< slowed by aiming
    float staminaForSprintAmt = 0;
    float sprintStopTime = 0;

    bool grounded = false;
    bool jumping = false;
    float fallingDistance = 0;
    float landStartTime = 0;

    bool crouched = false;
    bool prone = false;
    float leanAmt = 0;
    float leanPos = 0;
    float standingCamHeight = 0;
    float midPos = 0.9f;  ///< the eye's height above the body's middle

    bool climbing = false;
    bool noClimbingSfx = false;
    bool holdingObject = false;
    bool hideWeapon = false;

    bool inWater = false;
    bool swimming = false;
    bool belowWater = false;
    bool holdingBreath = false;  ///< the head is under
    bool canWaterJump = true;
    bool drowning = false;
    float swimStartTime = 0;
    float diveStartTime = 0;

    bool IsSprinting() const { return sprintActive && !cancelSprint; }
    bool IsCrawling() const { return prone && moving; }
    /// Whether it has become the child of a platform or a vehicle.
    bool IsRiding() const;
    float Radius() const;

    void CalculateFallingDamage(float fallDistance);
    void LeaveLadder();

private:
    /// Speed factors, each easing between 1 and its percentage.
    struct Slowdown {
        float zoom = 1, crouch = 1, prone = 1, backward = 1, strafe = 1;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

    void StandUpIfFree();
    void UpdateStance();
    void UpdateJump();
    void UpdateFall();
    void UpdateBreath();
    void ProbeGround();
    bool IsTooSteep() const { return rayTooSteep || capsuleTooSteep; }
    bool IsBlockedAhead() const;

    void ReadInputs();
    bool MustEndSprint() const;
    void UpdateSprint();
    void UpdateStamina();
    void UpdateSpeed();
    void Drive();
    void ApplyGravity();

    Ref<FPSPlayer> player;
    Ref<RigidBody> body;
    Ref<CapsuleCollider> capsule;
    Ref<CapsuleCollider> leanCol;
    Ref<Footsteps> FootstepsComponent;

    float standingCapsuleheight = 0;
    float speed = 0;
    float inputXSmoothed = 0;
    float inputYSmoothed = 0;
    Slowdown slowdown;
    float leanVel = 0;

    bool jumpBtn = true;
    float jumpTimer = 0;
    bool falling = false;
    float fallStartLevel = 0;
    float airTime = 0;  ///< when it left the ground
    bool rayTooSteep = false;
    bool capsuleTooSteep = false;
    float lowpos = kInfinity;  ///< the lowest that its feet have touched in this contact
    float drownStartTime = -kInfinity;
};

}  // namespace korvane
