/*
 * Draws one tile of the daily bonus from its _claimState; whoever changes the state must call
 * StateUpdate afterwards, or the glow, tick and dimming keep showing the old one.
 */
#include "shop/daily/DailyBonus.h"

#include "frontend/Showing.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Group.h"

namespace korvane {

KORVANE_ENUM(DailyBonus::ClaimState, claimed, readyToclaim, notReadyToClaim);
KORVANE_COMPONENT(DailyBonus, FIELDS(content, glow, popUp, claimedTick, _claimState),
                  OPERATIONS(StateUpdate, ShowPopUpView));

namespace {

constexpr float kDimmed = 0.35f;

}  // namespace

void DailyBonus::StateUpdate() {
    const bool ready = _claimState == ClaimState::readyToclaim;
    SetShown(glow, ready);
    SetShown(claimedTick, _claimState == ClaimState::claimed);
    // Claimed and waiting tiles are dimmed alike; the tick tells them apart.
    if (content) content->opacity = ready ? 1 : kDimmed;
}

void DailyBonus::ShowPopUpView(bool show) { SetShown(popUp, show); }

}  // namespace korvane
