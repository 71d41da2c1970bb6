#include "shop/weapons/ShopVideos.h"

#include "frontend/menu/MenuPorts.h"
#include "platform/core/Log.h"

namespace korvane::shop {

bool IsRewardedAvailable() { return menuPorts->isRewardedAvailable(); }

void ShowRewardedAd(AdRewardType incentive, int amountToAdd) {
    Log::Info("Rewarded video asked for {} x{}", NameOf(incentive), amountToAdd);
}

}  // namespace korvane::shop
