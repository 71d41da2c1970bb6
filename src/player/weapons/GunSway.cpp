/*
 * Measures each frame how far the view has turned ahead of a trailing copy of its angles, and
 * turns that lag into gun movement. The sideways and vertical parts are written to Ironsights,
 * which adds them to the gun's position. The roll joins the step bob in the swing, which
 * PlayerWeapons applies to the holder late in the frame.
 */
#include "player/weapons/GunSway.h"

#include "platform/scene/Registration.h"
#include "player/MissionLink.h"
#include "player/Tuning.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/CameraKick.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/WeaponBehavior.h"

namespace korvane {
namespace {

constexpr float kTrailSeconds = 0.05f;
constexpr float kRollLagGain = -3;
constexpr float kRollLagRate = 5;
constexpr float kBobChangeRate = 60;
constexpr float kSprintYawBob = 12;
constexpr float kWalkYawBob = -16;
constexpr float kRollBob = 15;

}  // namespace

KORVANE_COMPONENT(GunSway, FIELDS(swayAmount, rollSwayAmount, walkBobYawAmount, walkBobRollAmount, sprintBobYawAmount,
                                  sprintBobRollAmount));

void GunSway::OnStart() { player = FPSPlayer::Find(); }

GunSway::Looseness GunSway::CurrentLooseness() const {
    const WeaponBehavior& gun = player->Weapon();
    const auto scaled = [this](Looseness base, float factor) {
        return Looseness{base.reach * swayAmount * factor, base.speed * swayAmount * factor,
                         base.roll * rollSwayAmount * factor};
    };
    // Running is tested before aiming, so it wins when both hold. Its roll of 0 lets rollLag
    // settle back to nothing.
    if (player->FPSWalkerComponent->canRun) return scaled({0.02f, 0.000025f, 0}, gun.swayAmountUnzoomed);
    if (player->IronsightsComponent->aiming) return scaled({0.025f, 0.0001f, 0.075f}, gun.swayAmountZoomed);
    return scaled({0.035f, 0.00015f, 0.025f}, gun.swayAmountUnzoomed);
}

void GunSway::OnFrame() {
    const float step = Time::Delta();
    // Leaves the last swing standing while time is stopped.
    if (!MissionLink::HasBegun() || step == 0) return;
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    const Vec3 view = walker.CameraObj->EulerAngles();
    // The first frame starts the trail at the view itself. Starting from zero angles would make
    // the gun lurch.
    if (!std::exchange(following, true)) trailingAngles = view;

    Vec3 lag;
    for (int axis = 0; axis < 3; ++axis) {
        trailingAngles[axis] =
            SmoothDampAngle(trailingAngles[axis], view[axis], angleVelocity[axis], kTrailSeconds, step);
        // Measured as an angle, so a trail at 359 and a view at 1 differ by 2, not by -358.
        lag[axis] = DeltaAngle(trailingAngles[axis], view[axis]);
    }
    const Looseness loose = CurrentLooseness();
    Ironsights& sights = *player->IronsightsComponent;
    // The limit is the looseness's reach, so a fast turn cannot throw the gun out of sight: at the
    // hip, with both factors 1, it is 0.035 either way.
    sights.side = Clamp(-lag.y * loose.speed / kTunedFrame, -loose.reach, loose.reach);
    sights.raise = Clamp(lag.x * loose.speed / kTunedFrame, -loose.reach, loose.reach);

    rollLag = Lerp(rollLag, lag.y * loose.roll * kRollLagGain, kRollLagRate * step);
    const float yawGoal = walker.canRun ? kSprintYawBob * sprintBobYawAmount : kWalkYawBob * walkBobYawAmount;
    const float rollGoal = kRollBob * (walker.canRun ? sprintBobRollAmount : walkBobRollAmount);
    // Changes at 60 a second, so with the amounts at 1 going from walking (-16) to sprinting (12)
    // takes 28 / 60, or about 0.47 seconds, without a jump.
    yawBob = MoveTowards(yawBob, yawGoal, kBobChangeRate * step);
    rollBob = MoveTowards(rollBob, rollGoal, kBobChangeRate * step);

    const float stride = player->CameraKickComponent->dampOriginX;
    swing = Euler(0, stride * yawBob, rollLag + (stride - walker.leanPos) * rollBob);
}

}  // namespace korvane
