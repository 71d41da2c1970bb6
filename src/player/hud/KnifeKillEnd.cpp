#include "platform/animation/Animator.h"
#include "platform/animation/StateHook.h"

namespace korvane {
namespace {

/// Makes the knife-kill overlay wait for the next kill.
class KnifeKillEnd : public StateHook {
    void OnStateExit(Animator& animator) const override { animator.SetInt("animState", 0); }
};

}  // namespace

KORVANE_STATE_HOOK(KnifeKillEnd);

}  // namespace korvane
