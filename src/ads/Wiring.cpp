#include "ads/Wiring.h"

#include "ads/buttons/AdButtonScheduling.h"
#include "ads/ladder/WatchVideoRewardsManager.h"
#include "ads/manager/AdsManagerJQ.h"
#include "ads/panels/AdmobNativeAD.h"
#include "ads/popup/AdRewardPopup.h"
#include "ads/rewards/RewardOwners.h"
#include "frontend/menu/MenuPorts.h"
#include "mission/screen/ScreenPorts.h"
#include "platform/scene/Scenes.h"
#include "player/MissionLink.h"
#include "shop/weapons/ShopManagerNew.h"

namespace korvane {
namespace {

AdsManagerJQ& Ads() { return AdsManagerJQ::Instance(); }

void HideRewardPopup() {
    if (const Ref<AdRewardPopup> popup = AdRewardPopup::Instance()) popup->HidePopup();
}

/// The title scene shows the static interstitial until a video interstitial has loaded after its first ask.
void ShowFirstLoadInterstitial() {
    AdsManagerJQ& ads = Ads();
    if (ads.firstLoadDone) return;
    ads.AdmobShowInterstitialStatic();
    ads.firstLoadCalled = true;
}

/// The back key closes the ladder or our other games before anything beneath them.
bool CloseAdPanel() {
    Ref<SceneObject> open;
    if (const auto ladder = FindComponent<WatchVideoRewardsManager>()) open = &ladder->Object();
    if (const auto promoter = FindComponent<CrossPromoter>()) open = &promoter->Object();
    if (!open) return false;
    open->SetActive(false);
    return true;
}

void WireMenu() {
    MenuPorts& ports = *menuPorts;
    ports.showBanner = [] { Ads().ShowBannerAd(); };
    ports.hideBottomBanner = [] { Ads().AdmobHideBanner(); };
    ports.hideAllBanners = [] { Ads().HideAllBanners(); };
    ports.showStaticInterstitial = [] { Ads().AdmobShowInterstitialStatic(); };
    ports.showPauseAd = [] { Ads().ShowGamePauseAd(); };
    ports.showFirstLoadInterstitial = ShowFirstLoadInterstitial;
    ports.isRewardedAvailable = [] { return Ads().IsRewardedAvailable(); };
    ports.showMissionUnlockVideo = [] { Ads().ShowRewardedVideo(AdRewardType::mission_unlock, 0); };
    ports.hideRewardPopup = HideRewardPopup;
    ports.backFromAdPanels = CloseAdPanel;
    ports.announceReward = [](AdRewardType kind, int amount) {
        if (const Ref<AdRewardPopup> popup = AdRewardPopup::Instance()) popup->ShowPopup(kind, amount, true);
    };
}

void WireMission() {
    ScreenPorts& ports = *screenPorts;
    ports.hideBanners = [] { Ads().HideAllBanners(); };
    ports.showBanners = [] { Ads().ShowBannerAd(); };
    ports.showPauseAd = [] { Ads().ShowGamePauseAd(); };
    ports.showWinAd = [] { Ads().ShowGameWinAd(); };
    ports.isRewardedAvailable = [] { return Ads().IsRewardedAvailable(); };
    ports.showHealthVideo = [](int amount) { Ads().ShowRewardedVideo(AdRewardType::hp_refill, amount); };
    ports.hideRewardPopup = HideRewardPopup;
    ports.offerMoreTime = [](bool low) {
        if (const Ref<AdButtonScheduling> rotator = AdButtonScheduling::Instance())
            low ? rotator->TriggerLowTime() : rotator->UnTriggerLowTime();
    };
}

void WireShortages(Referable& owner) {
    MissionLink::healthJudged.Connect(owner, [](bool low) {
        if (const Ref<AdButtonScheduling> rotator = AdButtonScheduling::Instance())
            low ? rotator->TriggerLowHealth() : rotator->UnTriggerLowHealth();
    });
    MissionLink::ammunitionJudged.Connect(owner, [](bool low) {
        if (const Ref<AdButtonScheduling> rotator = AdButtonScheduling::Instance())
            low ? rotator->TriggerLowAmmo() : rotator->UnTriggerLowAmmo();
    });
}

}  // namespace

void WireAds(Referable& owner) {
    // An open shop shows a won skin at once; elsewhere the skin waits in the preferences.
    rewardOwners->skinBought = [](AllGuns) {
        ShopManagerNew::DoOnBuyWeaponSkin();
        return true;
    };
    WireMenu();
    WireMission();
    WireShortages(owner);
}

}  // namespace korvane
