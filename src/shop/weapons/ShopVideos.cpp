/*
 * Forwards the shop's check and its requests for rewarded videos to the ads manager, adding the
 * placements that a request needs.
 */
#include "shop/weapons/ShopVideos.h"

#include "ads/manager/AdsManagerJQ.h"

namespace korvane::shop {

bool IsRewardedAvailable() { return AdsManagerJQ::Instance().IsRewardedAvailable(); }

void ShowRewardedAd(AdRewardType incentive, int amountToAdd) {
    AdsManagerJQ& ads = AdsManagerJQ::Instance();
    ads.ShowRewardedAd(ads.RewardedVideoPlacements, incentive, "rewardedVideo", amountToAdd);
}

}  // namespace korvane::shop
