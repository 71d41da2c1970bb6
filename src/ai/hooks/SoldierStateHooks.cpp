#include "platform/animation/Animator.h"
#include "platform/animation/StateHook.h"

// The soldiers' brains ask for the move into a pose; once it has been made, these hooks name the pose that is held.
namespace korvane {
namespace {

constexpr int kHeldDown = 115;
constexpr int kHeldUp = 125;

constexpr int kMountedAimingLevel = 10, kMountedHoldingLevel = 11;
constexpr int kMountedAimingDown = 20, kMountedHoldingDown = 21;

class AnimateShootDown : public StateHook {
    void OnStateExit(Animator& animator) const override { animator.SetInt("state", kHeldDown); }
};

class AnimateShootUp : public StateHook {
    void OnStateExit(Animator& animator) const override { animator.SetInt("state", kHeldUp); }
};

class SuicideAttackActive : public StateHook {
    void OnStateExit(Animator& animator) const override { animator.SetBool("suicideAttackActive", true); }
};

class GunnerTransitionComplete : public StateHook {
    void OnStateEnter(Animator& animator) const override { animator.SetBool("inTransition", true); }

    void OnStateExit(Animator& animator) const override {
        animator.SetBool("inTransition", false);
        const int state = animator.GetInt("state");
        if (state == kMountedAimingLevel) animator.SetInt("state", kMountedHoldingLevel);
        if (state == kMountedAimingDown) animator.SetInt("state", kMountedHoldingDown);
    }
};

}  // namespace

KORVANE_STATE_HOOK(AnimateShootDown);
KORVANE_STATE_HOOK(AnimateShootUp);
KORVANE_STATE_HOOK(SuicideAttackActive);
KORVANE_STATE_HOOK(GunnerTransitionComplete);

}  // namespace korvane
