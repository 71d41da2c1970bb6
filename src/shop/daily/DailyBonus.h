#pragma once

#include "platform/scene/Component.h"

namespace korvane {

class Group;

/// One day's tile of the daily bonus ladder.
class DailyBonus : public Component {
public:
    enum class ClaimState { claimed, readyToclaim, notReadyToClaim };

    Ref<Group> content;  ///< dimmed unless the day can be claimed now
    Ref<SceneObject> glow;
    Ref<SceneObject> popUp;  ///< the day's own part of the claim popup
    Ref<SceneObject> claimedTick;
    ClaimState _claimState = ClaimState::notReadyToClaim;

    void StateUpdate();
    void ShowPopUpView(bool show);
};

}  // namespace korvane
