/*
 * Places and turns the camera after the frame's other updates. Follow moves the parent to the
 * smoothed player position plus the bob offsets, Recover turns the camera itself by bob, kick and
 * roll while easing it back to level, and DipOnLanding hands a dip to Ironsights. Once dead is
 * set, none of these run and the camera glides to a viewpoint chosen at the start.
 */
#include "player/camera/CameraKick.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Random.h"
#include "platform/scene/Registration.h"
#include "player/Tuning.h"
#include "player/body/FPSPlayer.h"
#include "player/body/WorldRecenter.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/Ironsights.h"

namespace korvane {
namespace {

constexpr float kClipFadeSeconds = 0.35f;
constexpr float kKickDegrees = 75;  // a second, for a rate of 1
constexpr float kReturnSpeed = 4;
constexpr float kOpeningReturnSpeed = 32;
constexpr float kLeanRoll = 3;
constexpr float kRidingSmoothTime = 0.025f;
constexpr float kAfterRecenterSeconds = 0.3f;
constexpr float kTeleportDistance = 5;
constexpr float kAirborneFall = 1.25f;
constexpr float kHipDipDivisor = 96;
constexpr float kAimedDipDivisor = 192;

}  // namespace

KORVANE_COMPONENT(CameraKick, FIELDS(playerObj, weaponObj, CameraYawAmt, CameraPitchAmt, CameraRollAmt, camSmoothSpeed,
                                     landTime, landAmt, dead, deadTimer1, deathTransform));

void CameraKick::OnStart() {
    player = playerObj->Get<FPSPlayer>();
    clips = Get<ClipPlayer>();
    // Starts the eye at its height; from 0 the bob would have to raise it from the player's
    // middle.
    dampOriginY = player->FPSWalkerComponent->midPos;
    if (!player->isTraining) index = Random::Range(0, deathTransform.Count());
}

void CameraKick::PlayClip(std::string_view name, float speed) {
    if (clips) clips->Restart(name, speed, clips->IsPlaying() ? kClipFadeSeconds : 0);
}

void CameraKick::OnLateFrame() {
    if (dead) {
        GlideToViewpoint();
        return;
    }
    Follow();
    Recover();
    DipOnLanding();
}

void CameraKick::Follow() {
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    const Vec3 right = playerObj->Right();
    const Vec3 targetPos = playerObj->Position() + right * walker.leanPos;
    const auto recenter = playerObj->Get<WorldRecenter>();
    const bool recentred = recenter && Time::Now() < recenter->worldRecenterTime + kAfterRecenterSeconds;

    // Jumps on the first frame, after a recentring and over gaps above 5 m, where smoothing would
    // sweep the view across the scene. The time window makes it work whichever late frame runs
    // first, this one or WorldRecenter's.
    if (!std::exchange(placed, true) || recentred || Distance(tempLerpPos, targetPos) > kTeleportDistance) {
        tempLerpPos = targetPos;
        dampVel = {};
    } else if (Time::Delta() > 0) {
        // The smoothing time itself changes gradually, by one second per second: going from 0.075
        // to 0.025 on mounting takes 0.05 s.
        lerpSpeedAmt = MoveTowards(lerpSpeedAmt, walker.IsRiding() ? kRidingSmoothTime : camSmoothSpeed, Time::Delta());
        tempLerpPos = SmoothDamp(tempLerpPos, targetPos, dampVel, lerpSpeedAmt, Time::Delta());
    }
    Object().Parent()->SetPosition(tempLerpPos + right * dampOriginX + kUp * dampOriginY);
    Object().SetLocalPosition(kZero);
}

void CameraKick::Recover() {
    // Without this the last animated rates would keep turning the view after a clip ends.
    if (!clips->IsPlaying()) CameraYawAmt = CameraPitchAmt = CameraRollAmt = 0;
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    const Ironsights& sights = *player->IronsightsComponent;
    const float returnSpeed = Time::SinceSceneLoad() < 1 ? kOpeningReturnSpeed : kReturnSpeed;
    const float strafeRollAmt = walker.IsSprinting() ? sights.sprintStrafeRoll : sights.walkStrafeRoll;

    const Vec3 bob = Vec3(-bobAngles.x, bobAngles.y, -bobAngles.z) / kTunedFrame;
    const Vec3 kick = Vec3(CameraPitchAmt, CameraYawAmt, CameraRollAmt) * kKickDegrees;
    // Multiplying by returnSpeed balances the easing below, so the roll settles at the same angle
    // at either speed. For a full lean of 1, 3 * 4 = 12 degrees a second meets a return of 4 times
    // the angle, which holds at 3 degrees.
    const Vec3 roll{0, 0, -(kLeanRoll * walker.leanAmt + walker.inputX * strafeRollAmt) * returnSpeed};
    const Quat rested = Slerp(Object().LocalRotation(), kNoRotation, returnSpeed * Time::Delta());
    Object().SetLocalRotation(glm::normalize(rested * Euler((bob + kick + roll) * Time::Delta())));
}

void CameraKick::DipOnLanding() {
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    const bool onGround = walker.fallingDistance < kAirborneFall && !walker.jumping;
    if (onGround && !std::exchange(landState, true)) landStartTime = Time::Now();
    const float elapsed = Time::Now() - landStartTime;
    // Being airborne arms the next dip only after the current one has run out, so a small hop does
    // not restart it.
    if (!onGround && elapsed > landTime) landState = false;

    // Falls and rises in a straight line. With 0.35 s and 20 the lowest point is -20 * 0.175 =
    // -3.5, which gives about -0.036 from the hip and half of that when aimed.
    const float landValue = elapsed < landTime ? -landAmt * std::min(elapsed, landTime - elapsed) : 0;
    player->IronsightsComponent->jumpAmt = landValue / (player->zoomed ? kAimedDipDivisor : kHipDipDivisor);
}

void CameraKick::GlideToViewpoint() {
    if (!deathTransform.HasIndex(index)) return;
    const SceneObject& viewpoint = *deathTransform[index];
    // Covers a share of what remains, so the glide slows as it nears. Under the slowed time of
    // death, a 1/60 s frame counts as 1/600 s, and a rate of 10 covers 1/60 of the way.
    const float share = deadTimer1 * Time::Delta();
    Object().SetPose(Lerp(Position(), viewpoint.Position(), share), Slerp(Rotation(), viewpoint.Rotation(), share));
}

}  // namespace korvane
