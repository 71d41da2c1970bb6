#include "ads/manager/AdsManagerJQ.h"

#include "ads/manager/RewardedVideoOwner.h"
#include "mission/screen/GUIManagerInGame.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/scene/Registration.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/VideoAdNetwork.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Canvas.h"
#include "state/Prefs.h"

// Life cycle, requests, and the walks that pick a network for each show. The rewarded grants are in Rewards.cpp and
// the placement data in Placements.cpp.
namespace korvane {

KORVANE_COMPONENT(AdsManagerJQ,
                  FIELDS(AdMob_Banner_ID, bannerIDLeft, bannerIDRight, AdMob_Interstitial_ID,
                         AdMob_Interstitial_Static_ID, AdMob_Rewarded_ID, videoNetworkAndroidGameID, admobTestMode,
                         videoNetworkTestMode, showMenu, adSettings, priorityAd, firstLoadCalled, firstLoadDone,
                         lastIncentive, armorAmountReward, grenadeAmountReward, hpAmountReward, ammoAmountReward,
                         timerAmountReward, cashAmountReward),
                  OPERATIONS(AdmobRequestInterstitial, AdmobRequestInterstitialStatic, AdmobRequestBanner,
                             RequestBannerDouble, RequestRewardBasedVideo, ShowGameWinAd, ShowGameLoseAd,
                             ShowGamePauseAd, ShowInterstitial, InvokeGameEndInterstitial,
                             ShowInterstitialAdmobPriority, AdmobShowInterstitial, AdmobShowInterstitialStatic,
                             ShowRewaredAdA, ShowBannerAd, AdmobShowBanner, AdmobHideBanner, ShowBannerDouble,
                             HideBannerDouble, HideAllBanners, IsRewardedAvailable, ShowRewardedVideo, SetReward,
                             SetupPrioritySettings, ShowTestMenu, HideTestMenu));

namespace {

/// The network's published units that always fill, for test mode.
constexpr struct {
    const char* interstitial = "test/interstitial";
    const char* banner = "test/banner";
    const char* device = "test-device";
    const char* emulator = "SIMULATOR";
} kTestUnits;

Global<std::unique_ptr<AdsManagerJQ>> detachedManager;

bool MissionsCompleted() { return kMissionsCompleted.Get() > 0; }

}  // namespace

AdsManagerJQ::AdsManagerJQ() = default;
AdsManagerJQ::~AdsManagerJQ() = default;

AdsManagerJQ::Placement_Status AdsManagerJQ::DefaultInterstitial(AdPlacements placement) {
    return {placement, Networks({AllAdNetworks::Adcolony, AllAdNetworks::VideoNetwork, AllAdNetworks::Google,
                                 AllAdNetworks::Facebook})};
}

std::shared_ptr<const std::vector<AdsManagerJQ::AllAdNetworks>> AdsManagerJQ::Networks(
    std::vector<AllAdNetworks> networks) {
    return std::make_shared<const std::vector<AllAdNetworks>>(std::move(networks));
}

AdsManagerJQ& AdsManagerJQ::Instance() {
    if (instance && instance->IsLive()) return *instance;
    // One detached manager serves every caller until a live one exists, so that a reference to it stays good.
    if (!*detachedManager) {
        *detachedManager = std::make_unique<AdsManagerJQ>();
        (*detachedManager)->detached = true;
    }
    return **detachedManager;
}

Ref<AdsManagerJQ> AdsManagerJQ::Instancesst() { return instance; }

void AdsManagerJQ::OnCreate() {
    instance = this;
    TakeSettings();
    AdmobRequestInterstitial();
    AdmobRequestInterstitialStatic();
    AdmobRequestBanner();
    RequestBannerDouble();
    // Without a link the built-in placements simply stand: there is nothing to fetch, and nothing has failed.
    if (const std::string& link = Settings::Text("ads.placementUrl"); !link.empty())
        Start("GetRequest", GetRequest(link));
    VideoAdNetwork& videos = VideoAdNetwork::Instance();
    if (videos.IsSupported() && !videos.IsInitialised()) {
        videos.Initialise(videoNetworkAndroidGameID, videoNetworkTestMode);
        Log::Info("ADS INIT CALLED FOR ANDROID {}", videoNetworkAndroidGameID);
    }
}

void AdsManagerJQ::OnStart() {
    AdmobHideBanner();
    HideBannerDouble();
    showMenu ? ShowTestMenu() : HideTestMenu();
    // The second requests replace the views made at creation, which go with them.
    AdmobRequestBanner();
    RequestBannerDouble();
    AdmobRequestInterstitial();
    AdmobRequestInterstitialStatic();
    RequestRewardBasedVideo();
    VideoAdNetwork::Instance().Initialise(videoNetworkAndroidGameID);
}

void AdsManagerJQ::OnDestroy() {
    if (Allows(AdSettings::allAds)) interstitial.reset();
    if (instance == this) instance = nullptr;
}

void AdsManagerJQ::TakeSettings() {
    const auto take = [](std::string& field, std::string_view key) {
        if (field.empty()) field = Settings::Text(key);
    };
    take(AdMob_Banner_ID, "ads.bannerUnit");
    take(bannerIDLeft, "ads.leftBannerUnit");
    take(bannerIDRight, "ads.rightBannerUnit");
    take(AdMob_Interstitial_ID, "ads.interstitialUnit");
    take(AdMob_Interstitial_Static_ID, "ads.staticInterstitialUnit");
    take(AdMob_Rewarded_ID, "ads.rewardedUnit");
    take(videoNetworkAndroidGameID, "ads.videoGameId");
}

AdRequest AdsManagerJQ::MakeRequest(const std::string& unitId) const {
    AdRequest request{.unitId = unitId};
    if (admobTestMode) request.testDevices = {kTestUnits.emulator, kTestUnits.device};
    return request;
}

// Requests

void AdsManagerJQ::AdmobRequestInterstitial() {
    if (!Allows(AdSettings::allAds)) return;
    // Test mode replaces the ids from the next request on: this one keeps the id it read.
    const std::string unitId = AdMob_Interstitial_ID;
    if (admobTestMode) {
        AdMob_Interstitial_ID = admobIOSInterstitialID = admobDefaultInterstitialID = kTestUnits.interstitial;
        AdMob_Banner_ID = kTestUnits.banner;
    }
    interstitial = AdNetwork::Instance().MakeInterstitial();
    interstitial->loaded.Connect(*this, &AdsManagerJQ::HandleOnAdLoadedI);
    interstitial->failedToLoad.Connect(*this, &AdsManagerJQ::HandleOnAdFailedToLoadI);
    interstitial->closed.Connect(*this, &AdsManagerJQ::HandleAdClosed);
    interstitial->Load(MakeRequest(unitId));
}

void AdsManagerJQ::AdmobRequestInterstitialStatic() {
    if (!Allows(AdSettings::allAds)) return;
    const std::string unitId = AdMob_Interstitial_Static_ID;
    if (admobTestMode) {
        AdMob_Interstitial_Static_ID = admobIOSInterstitialID = admobDefaultInterstitialID = kTestUnits.interstitial;
        AdMob_Banner_ID = kTestUnits.banner;
    }
    interstitialStatic = AdNetwork::Instance().MakeInterstitial();
    Advertisement& ad = *interstitialStatic;
    ad.loaded.Connect(*this, [] { Log::Info("HandleOnAdLoadedI_Static"); });
    ad.failedToLoad.Connect(*this, [](const std::string&) { Log::Info("HandleOnAdFailedToLoadI_Static"); });
    ad.opening.Connect(*this, [] { Log::Info("HandleOnAdOpened_Static"); });
    ad.leavingApplication.Connect(*this, [] { Log::Info("HandleAdLeftApplication_Static"); });
    ad.closed.Connect(*this, [this] {
        Log::Info("HandleAdClosed_Static");
        AdmobRequestInterstitialStatic();
    });
    ad.Load(MakeRequest(unitId));
}

void AdsManagerJQ::AdmobRequestBanner() {
    if (!Allows(AdSettings::allAds)) return;
    bannerView = AdNetwork::Instance().MakeBanner(BannerPlace::Bottom);
    bannerView->loaded.Connect(*this, [this] {
        Log::Info("HandleOnAdLoaded but Hide");
        AdmobHideBanner();  // a fresh banner waits for a show to ask for it
    });
    bannerView->Load(MakeRequest(AdMob_Banner_ID));
}

void AdsManagerJQ::RequestBannerDouble() {
    const auto request = [this](std::unique_ptr<Advertisement>& view, BannerPlace place, const std::string& unitId) {
        view = AdNetwork::Instance().MakeBanner(place);
        Advertisement* banner = view.get();
        banner->loaded.Connect(*this, [banner] {
            Log::Info("HandleAdLoaded event received");
            banner->Hide();
        });
        banner->failedToLoad.Connect(*this, [](const std::string& message) {
            Log::Info("HandleFailedToReceiveAd event received with message: {}", message);
        });
        banner->opening.Connect(*this, [] { Log::Info("HandleAdOpened event received"); });
        banner->closed.Connect(*this, [] { Log::Info("HandleAdClosed event received"); });
        banner->leavingApplication.Connect(*this, [] { Log::Info("HandleAdLeavingApplication event received"); });
        banner->Load(MakeRequest(unitId));
    };
    request(bannerViewDoubleLeft, BannerPlace::BottomLeft, bannerIDLeft);
    request(bannerViewDoubleRight, BannerPlace::BottomRight, bannerIDRight);
    HideBannerDouble();
}

void AdsManagerJQ::RequestRewardBasedVideo() {
    rewardBasedVideo = &AdNetwork::Instance().RewardedVideo();
    Advertisement& video = *rewardBasedVideo;
    if (!std::exchange(rewardedHandlersJoined, true)) {
        video.loaded.Connect(*this, [] { Log::Info("HandleRewardBasedVideoLoaded event received"); });
        video.failedToLoad.Connect(*this, [](const std::string& message) {
            Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
        });
        video.opening.Connect(*this, [] { Log::Info("HandleRewardBasedVideoOpened event received"); });
        video.started.Connect(*this, [] { Log::Info("HandleRewardBasedVideoStarted event received"); });
        video.rewarded.Connect(*this, &AdsManagerJQ::HandleRewardBasedVideoRewarded);
        video.closed.Connect(*this, &AdsManagerJQ::HandleRewardBasedVideoClosed);
        video.leavingApplication.Connect(*this,
                                         [] { Log::Info("HandleRewardBasedVideoLeftApplication event received"); });
    }
    video.Load(MakeRequest(AdMob_Rewarded_ID));
}

// The ad network's events

void AdsManagerJQ::HandleOnAdLoadedI() {
    if (!Allows(AdSettings::allAds)) return;
    if (firstLoadCalled) firstLoadDone = true;
    priorityAd = false;
}

void AdsManagerJQ::HandleOnAdFailedToLoadI(const std::string&) {
    if (!Allows(AdSettings::allAds)) return;
    if (priorityAd && VideoNetworkAdAvailable(kInterstitialZone)) VideoNetworkShowAd(kInterstitialZone);
    priorityAd = false;
}

void AdsManagerJQ::HandleAdClosed() {
    if (Allows(AdSettings::allAds)) AdmobRequestInterstitial();
}

void AdsManagerJQ::HandleRewardBasedVideoRewarded(const AdReward& reward) {
    Log::Info("HandleRewardBasedVideoRewarded event received for {} {}", reward.amount, reward.type);
    // The video is shared with the reward ladder: grant only a video that this manager started, and only once.
    if (!RewardedVideoOwner::Release(*this)) return;
    const AdRewardType incentive = lastIncentive;
    CallAfter(1, "SetReward", [this, incentive] {
        lastIncentive = incentive;
        SetReward();
    });
}

void AdsManagerJQ::HandleRewardBasedVideoClosed() {
    Log::Info("HandleRewardBasedVideoClosed event received");
    RewardedVideoOwner::Release(*this);  // a video closed before its end grants nothing
    RequestRewardBasedVideo();
}

// Interstitials

void AdsManagerJQ::ShowAd(Placement_Status status) {
    if (!status.isEnabled) return Log::Error("Status is set to False");
    if (!status.Priority) return;
    for (const AllAdNetworks network : *status.Priority) {
        if (network == AllAdNetworks::VideoNetwork && VideoNetworkAdAvailable(kInterstitialZone)) {
            VideoAdNetwork::Instance().Show(kInterstitialZone);
            return;
        }
        if (network == AllAdNetworks::Google && interstitial && interstitial->IsLoaded()) {
            interstitial->Show();
            return;
        }
    }
}

void AdsManagerJQ::ShowInterstitialFor(AdPlacements placement) {
    switch (placement) {
        case AdPlacements::GamePause: return ShowAd(Game_Pause);
        case AdPlacements::GameLose: return ShowAd(Game_Lose);
        case AdPlacements::GameWin: return ShowAd(Game_Win);
        case AdPlacements::BannerView:
        case AdPlacements::RewardedAd: return;
    }
}

void AdsManagerJQ::ShowInterstitial() {
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    if (!screen || !AllowsVideoNetworkShows()) return;
    if (screen->stateGame != GUIManagerInGame::GamePlayState::FAILED) return ShowAd(Game_Win);
    if (Allows(AdSettings::allAds)) ShowAd(Game_Lose);
}

void AdsManagerJQ::InvokeGameEndInterstitial(float sec) {
    CallAfter(sec, "ShowInterstitial", &AdsManagerJQ::ShowInterstitial);
}

void AdsManagerJQ::ShowInterstitialAdmobPriority() {
    if (Allows(AdSettings::allAds)) ShowAd(Game_Pause);
}

void AdsManagerJQ::AdmobShowInterstitial() {
    if (!MissionsCompleted() || !interstitial || !interstitial->IsLoaded()) return;
    interstitial->Show();
    Log::Info("Interstital N Called");
}

void AdsManagerJQ::AdmobShowInterstitialStatic() {
    if (!interstitialStatic || !interstitialStatic->IsLoaded()) return;
    interstitialStatic->Show();
    Log::Info("Interstital N Called");
}

// Banners

void AdsManagerJQ::ShowBannerAdOf(Placement_Status status) {
    if (!status.isEnabled) return Log::Error("Status is set to False");
    if (!status.Priority) return;
    for (const AllAdNetworks network : *status.Priority) {
        if (network == AllAdNetworks::Facebook) return;  // it ends the walk, as it always has
        if (network == AllAdNetworks::Google && bannerView) return AdmobShowBanner();
    }
}

void AdsManagerJQ::AdmobShowBanner() {
    if (!Allows(AdSettings::allAds)) return;
    if (bannerView && MissionsCompleted()) bannerView->Show();
    Log::Info("AdmobShowBanner");
}

void AdsManagerJQ::AdmobHideBanner() {
    if (!Allows(AdSettings::allAds)) return;
    if (!bannerView) return Log::Info("No banner to hide yet");
    bannerView->Hide();
    Log::Info("Banner Hide Called");
}

void AdsManagerJQ::ShowBannerDouble() {
    if (!Allows(AdSettings::allAds) || !MissionsCompleted()) return;
    if (bannerViewDoubleLeft) bannerViewDoubleLeft->Show();
    if (bannerViewDoubleRight) bannerViewDoubleRight->Show();
    Log::Info("Banner Show Called");
}

void AdsManagerJQ::HideBannerDouble() {
    if (!Allows(AdSettings::allAds) || !bannerViewDoubleLeft || !bannerViewDoubleRight) return;
    bannerViewDoubleLeft->Hide();
    bannerViewDoubleRight->Hide();
    Log::Info("HideBannerDouble Hide Called");
}

void AdsManagerJQ::HideAllBanners() {
    HideBannerDouble();
    AdmobHideBanner();
}

// The video network

bool AdsManagerJQ::VideoNetworkAdAvailable(const std::string& zone) const {
    if (adSettings == AdSettings::noAds) return false;
    const VideoAdNetwork& videos = VideoAdNetwork::Instance();
    return videos.IsInitialised() && videos.IsReady(zone);
}

bool AdsManagerJQ::AllowsVideoNetworkShows() const {
    return adSettings == AdSettings::videoNetworkOnly || adSettings == AdSettings::allAds;
}

void AdsManagerJQ::VideoNetworkShowAd(const std::string& zone) {
    if (AllowsVideoNetworkShows() && VideoNetworkAdAvailable(zone)) VideoAdNetwork::Instance().Show(zone);
}

bool AdsManagerJQ::IsSdkRewardedLoaded() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

bool AdsManagerJQ::IsRewardedAvailable() const {
    return VideoNetworkAdAvailable(kRewardedTestZone) || (adSettings != AdSettings::noAds && IsSdkRewardedLoaded());
}

void AdsManagerJQ::ShowRewardedVideo(AdRewardType incentive, int amountToAdd) {
    ShowRewardedAd(RewardedVideoPlacements, incentive, "", amountToAdd);
}

void AdsManagerJQ::ShowRewardedAd(Placement_Status status, AdRewardType incentive, const std::string&,
                                  int amountToAdd) {
    if (!status.isEnabled) return Log::Error("Status is set to False");
    if (!status.Priority) return;
    for (const AllAdNetworks network : *status.Priority) {
        if (network == AllAdNetworks::Google) {
            if (IsSdkRewardedLoaded()) return UserOptToWatchAd(incentive, "", amountToAdd);
        } else if (network == AllAdNetworks::VideoNetwork) {
            if (VideoNetworkAdAvailable(kRewardedZone))
                return VideoNetworkShowRewardedAd(incentive, kRewardedZone, amountToAdd);
        } else {
            Log::Info("ad not recognized");
        }
    }
}

// The test menu

void AdsManagerJQ::ShowTestMenu() {
    if (const Ref<Canvas> menu = GetInChildren<Canvas>(Inactive::Include)) menu->Object().SetActive(true);
}

void AdsManagerJQ::HideTestMenu() {
    if (const Ref<Canvas> menu = GetInChildren<Canvas>(Inactive::Include)) menu->Object().SetActive(false);
}

}  // namespace korvane
