#include "platform/animation/BoneAim.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"

namespace korvane {
namespace {

constexpr float kEaseSeconds = 0.25f;
/// Turning the bone also moves the pointer, so the turn is worked out again from where that leaves it.
constexpr int kRefinements = 2;

}  // namespace

KORVANE_COMPONENT(BoneAim, FIELDS(bone, pointer, limit), OPERATIONS(AimAt, Release));

void BoneAim::OnCreate() { animator = Get<Animator>(); }

void BoneAim::OnLateFrame() {
    weight = MoveTowards(weight, aiming ? 1 : 0, Time::Delta() / kEaseSeconds);
    if (weight == 0 || !animator || !animator->IsLive()) return;

    const Vec3 pivot = bone->Position();
    Quat turn = kNoRotation;
    for (int i = 0; i < kRefinements; ++i) {
        const Vec3 from = pivot + turn * (pointer->Position() - pivot);
        turn = FromToRotation(pointer->Forward(), target - from);
    }
    turn = RotateTowards(kNoRotation, turn, limit);
    bone->SetRotation(Slerp(kNoRotation, turn, SmoothStep(0, 1, weight)) * bone->Rotation());
}

}  // namespace korvane
