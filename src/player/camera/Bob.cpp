/*
 * Turns walking input into camera sway and step sounds. Stride gives the strength and Advance runs
 * a phase timer from it, whose sine sets a target that is then smoothed. Both components write
 * their results into CameraKick, which applies them in its late frame, so they do not move the
 * camera themselves.
 */
#include "player/camera/Bob.h"

#include "platform/scene/Registration.h"
#include "player/Tuning.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/CameraKick.h"
#include "player/movement/FPSRigidBodyWalker.h"
#include "player/movement/Footsteps.h"
#include "player/weapons/Ironsights.h"

namespace korvane {
namespace {

constexpr float kMetresPerAmount = 0.01f / kTunedFrame;
constexpr float kSmoothTime = 0.1f;

/// From 0, standing or in the air, to 1.
float Stride(const FPSRigidBodyWalker& walker) {
    if (!walker.moving || !walker.grounded) return 0;
    // Inputs of 0.7 and 0.7 add up to 1.4 and are cut to 1, so walking diagonally does not bob
    // harder.
    return std::min(1.f, std::abs(walker.inputX) + std::abs(walker.inputY));
}

/// Answers whether a period was completed. Without a stride the timer rests at 0.
bool Advance(float& timer, float speed, float stride) {
    timer = stride > 0 ? timer + speed * stride * Time::Delta() : 0;
    if (timer <= 2 * kPi) return false;
    // Subtracting keeps the overshoot, so the step rhythm does not drift with the frame rate.
    timer -= 2 * kPi;
    return true;
}

}  // namespace

KORVANE_COMPONENT(HorizontalBob);

void HorizontalBob::OnStart() { player = Get<FPSPlayer>(); }

void HorizontalBob::OnFrame() {
    if (Time::Delta() == 0) return;
    const BobAmounts& bob = player->IronsightsComponent->CurrentBob();
    const float stride = Stride(*player->FPSWalkerComponent);
    Advance(timer, bob.speed / 2, stride);  // once to each side in two steps

    float& offset = player->CameraKickComponent->dampOriginX;
    // The factor is 0.01 * 60 = 0.6, so an amount of 0.05 at full stride sways at most 0.03 m.
    const float target = std::sin(timer) * bob.horizontal * stride * kMetresPerAmount;
    offset = SmoothDamp(offset, target, velocity, kSmoothTime, Time::Delta());
}

KORVANE_COMPONENT(VerticalBob);

void VerticalBob::OnStart() { player = Get<FPSPlayer>(); }

void VerticalBob::OnFrame() {
    if (Time::Delta() == 0) return;
    const FPSRigidBodyWalker& walker = *player->FPSWalkerComponent;
    const BobAmounts& bob = player->IronsightsComponent->CurrentBob();
    const float stride = Stride(walker);
    Advance(rollTimer, bob.speed / 2, stride);
    // Advance must stay on the left of the test: the timer has to move even while the sound is
    // suppressed.
    if (Advance(timer, bob.speed, stride) && !walker.noClimbingSfx) Get<Footsteps>()->FootstepSfx();

    const float step = std::sin(timer) * stride;
    const float sway = std::sin(rollTimer);
    const float height = walker.midPos + (stride > 0 ? step * bob.vertical * kMetresPerAmount : IdleBob());
    // Yaw needs no stride factor to come to rest, since the roll timer is 0 without a stride and
    // its sine vanishes.
    const Vec3 angles{step * bob.pitch, sway * bob.yaw, sway * bob.roll * stride};

    CameraKick& camera = *player->CameraKickComponent;
    camera.dampOriginY = SmoothDamp(camera.dampOriginY, height, heightVelocity, walker.camDampSpeed, Time::Delta());
    camera.bobAngles = SmoothDamp(camera.bobAngles, angles, angleVelocity, kSmoothTime, Time::Delta());
}

// Used only without a stride. One breath takes 2 * pi / 1.25, about 5 s, and one swell in water
// about 3.8 s.
float VerticalBob::IdleBob() const {
    const Ironsights& sights = *player->IronsightsComponent;
    if (player->FPSWalkerComponent->swimming) return sights.cameraSwimBob ? std::sin(Time::Now() * 1.65f) * 0.08f : 0;
    return sights.cameraIdleBob ? std::sin(Time::Now() * 1.25f) * 0.015f : 0;
}

}  // namespace korvane
