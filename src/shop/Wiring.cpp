/*
 * Fills the callback slots through which the reward videos and the menu reach the shop. Each
 * callback looks its manager up when it is called, not when it is wired, so WireRewards may run
 * before the managers exist, and a missing one gives false or does nothing.
 */
#include "shop/Wiring.h"

#include "ads/rewards/RewardOwners.h"
#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "frontend/menu/MenuPorts.h"
#include "shop/achievements/AchievementsUI.h"
#include "shop/daily/DailyBonusManager.h"
#include "shop/starterpack/StarterPackManager.h"

namespace korvane {

void WireRewards() {
    rewardOwners->claimDailyBonus = [] {
        const Ref<DailyBonusManager> daily = DailyBonusManager::GetInstance();
        return daily && daily->ClaimBonusFromAd();
    };
    rewardOwners->grantStarterPack = [] {
        const Ref<StarterPackManager> pack = StarterPackManager::Instance();
        return pack && pack->StarterPackReward();
    };
    menuPorts->backFromDailyBonus = [] {
        const Ref<DailyBonusManager> daily = DailyBonusManager::GetInstance();
        // False tells the caller that no bonus panel was open, so nothing has been closed.
        if (!daily || !IsOpen(daily->DailyBonusMenu)) return false;
        daily->CloseDailyRewardPanel();
        return true;
    };
    menuPorts->closeAchievements = [] {
        const Ref<GUIManager> menu = GUIManager::Instance();
        if (!menu || !menu->achievements) return;
        if (const Ref<AchievementsUI> screen = menu->achievements->Get<AchievementsUI>()) screen->Back();
    };
}

}  // namespace korvane
