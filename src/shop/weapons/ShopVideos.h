#pragma once

#include "state/Identifiers.h"

/// The shop's one door to rewarded videos: whether one is ready, and asking for one with its reward.
namespace korvane::shop {

bool IsRewardedAvailable();
void ShowRewardedAd(AdRewardType incentive, int amountToAdd);

}  // namespace korvane::shop
