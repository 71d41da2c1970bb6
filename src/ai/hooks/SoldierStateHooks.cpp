#include "platform/animation/Animator.h"
#include "platform/animation/StateHook.h"

// The soldiers' brains ask for the move into a pose; once it has been made, these hooks name the pose that is held.
namespace korvane {
namespace {

constexpr int kAimingDown = 15, kHoldingDown = 115;
constexpr int kAimingUp = 25, kHoldingUp = 125;
constexpr int kMountedAimingLevel = 10, kMountedHoldingLevel = 11;
constexpr int kMountedAimingDown = 20, kMountedHoldingDown = 21;

/// A move that was cut short by another order leaves that order standing.
void Hold(Animator& animator, int move, int held) {
    if (animator.GetInt("state") == move) animator.SetInt("state", held);
}

class AnimateShootDown : public StateHook {
    void OnStateExit(Animator& animator) const override { Hold(animator, kAimingDown, kHoldingDown); }
};

class AnimateShootUp : public StateHook {
    void OnStateExit(Animator& animator) const override { Hold(animator, kAimingUp, kHoldingUp); }
};

class SuicideAttackActive : public StateHook {
    void OnStateExit(Animator& animator) const override { animator.SetBool("suicideAttackActive", true); }
};

class GunnerTransitionComplete : public StateHook {
    void OnStateEnter(Animator& animator) const override { animator.SetBool("inTransition", true); }

    void OnStateExit(Animator& animator) const override {
        animator.SetBool("inTransition", false);
        Hold(animator, kMountedAimingLevel, kMountedHoldingLevel);
        Hold(animator, kMountedAimingDown, kMountedHoldingDown);
    }
};

}  // namespace

KORVANE_STATE_HOOK(AnimateShootDown);
KORVANE_STATE_HOOK(AnimateShootUp);
KORVANE_STATE_HOOK(SuicideAttackActive);
KORVANE_STATE_HOOK(GunnerTransitionComplete);

}  // namespace korvane
