#include "platform/animation/Animator.h"
#include "platform/animation/StateHook.h"

namespace korvane {
namespace {

constexpr int kRunningState = 2;

/// A released hostage runs once he is on his feet.
class HostageStandup : public StateHook {
    void OnStateExit(Animator& animator) const override { animator.SetInt("state", kRunningState); }
};

}  // namespace

KORVANE_STATE_HOOK(HostageStandup);

}  // namespace korvane
