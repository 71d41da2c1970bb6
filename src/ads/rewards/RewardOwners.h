#pragma once

#include <functional>

#include "platform/core/Global.h"
#include "state/Identifiers.h"

namespace korvane {

/// The menu's owners of rewarded grants, which live in the menu scene. app/Wiring.cpp fills these in. Each answers
/// whether its owner was there to take the grant; one that was not is logged and dropped.
struct RewardOwners {
    std::function<bool()> grantStarterPack = [] { return false; };
    std::function<bool()> claimDailyBonus = [] { return false; };
    /// After the skin's preferences are set.
    std::function<bool(AllGuns)> skinBought = [](AllGuns) { return false; };
};

inline Global<RewardOwners> rewardOwners;

}  // namespace korvane
