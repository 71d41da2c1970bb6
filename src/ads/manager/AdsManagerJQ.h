#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"
#include "state/Identifiers.h"

namespace korvane {

class Advertisement;
enum class AdResult;
struct AdRequest;
struct AdReward;

/// The one advertising manager. It sits on the managers object, so it serves the menu, the title scene and every
/// mission. It drives the ad network (`Google` in a placement list: interstitials, banners and the shared rewarded
/// video) and the video network (`VideoNetwork`: zones), and walks each placement's networks in order to find one that
/// is ready.
class AdsManagerJQ : public Component {
public:
    enum class AdSettings { rewardedOnly, videoNetworkOnly, allAds, noAds };
    /// Their names are those of the remote placement data. `Facebook` and `Adcolony` have no network behind them.
    enum class AllAdNetworks { Facebook, VideoNetwork, Google, Adcolony };
    enum class AdPlacements { GameWin, GameLose, GamePause, BannerView, RewardedAd };

    /// A copy shares its list of networks.
    struct Placement_Status {
        AdPlacements placement = AdPlacements::GameWin;
        std::shared_ptr<const std::vector<AllAdNetworks>> Priority;  ///< most preferred first
        bool isEnabled = true;
    };

    static constexpr const char* kInterstitialZone = "Interstitial_Android";
    static constexpr const char* kRewardedZone = "Rewarded_Android";
    /// What the availability test asks for; a show uses `kRewardedZone`.
    static constexpr const char* kRewardedTestZone = "rewardedVideo";

    /// The live manager; without one, a detached manager with the defaults, which has requested nothing.
    static AdsManagerJQ& Instance();
    /// The live manager, or null.
    static Ref<AdsManagerJQ> Instancesst();

    // Ad-unit ids and the video network's game id. Empty ones are taken from the settings under "ads.".
    std::string AdMob_Banner_ID, bannerIDLeft, bannerIDRight;
    std::string AdMob_Interstitial_ID, AdMob_Interstitial_Static_ID, AdMob_Rewarded_ID;
    std::string admobIOSInterstitialID, admobDefaultInterstitialID;  ///< written only in test mode
    std::string videoNetworkAndroidGameID;
    bool admobTestMode = false;
    bool videoNetworkTestMode = true;
    bool showMenu = false;
    AdSettings adSettings = AdSettings::allAds;
    bool priorityAd = false;       ///< the first failed video-interstitial load falls back to the video network
    bool firstLoadCalled = false;  ///< set by the title scene once it has shown the static interstitial
    bool firstLoadDone = false;    ///< the video interstitial has loaded since

    // The pending rewarded incentive and the amounts that its grant uses; every show records its own first.
    AdRewardType lastIncentive = AdRewardType::none;
    int armorAmountReward = 2;
    int grenadeAmountReward = 2;
    int hpAmountReward = 25;  ///< hit points
    int ammoAmountReward = 25;
    int timerAmountReward = 15;  ///< seconds
    int cashAmountReward = 50;   ///< a percentage of the success cash; after the grant, the cash paid

    Placement_Status Game_Win = DefaultInterstitial(AdPlacements::GameWin);
    Placement_Status Game_Lose = DefaultInterstitial(AdPlacements::GameLose);
    Placement_Status Game_Pause = DefaultInterstitial(AdPlacements::GamePause);
    Placement_Status BannerView{AdPlacements::BannerView, Networks({AllAdNetworks::Facebook, AllAdNetworks::Google})};
    Placement_Status RewardedVideoPlacements{AdPlacements::RewardedAd,
                                             Networks({AllAdNetworks::Facebook, AllAdNetworks::Adcolony,
                                                       AllAdNetworks::VideoNetwork, AllAdNetworks::Google})};

    AdsManagerJQ();
    ~AdsManagerJQ() override;

    // Requests
    void AdmobRequestInterstitial();
    void AdmobRequestInterstitialStatic();
    void AdmobRequestBanner();
    void RequestBannerDouble();
    void RequestRewardBasedVideo();

    // Interstitials
    void ShowAd(Placement_Status status);
    void ShowGameWinAd() { ShowAd(Game_Win); }
    void ShowGameLoseAd() { ShowAd(Game_Lose); }
    void ShowGamePauseAd() { ShowAd(Game_Pause); }
    void ShowInterstitialFor(AdPlacements placement);
    /// For the end of a mission: the lose placement after a failure, else the win one.
    void ShowInterstitial();
    void InvokeGameEndInterstitial(float sec);
    void ShowInterstitialAdmobPriority();
    void AdmobShowInterstitial();
    void AdmobShowInterstitialStatic();
    void ShowRewaredAdA() {}

    // Banners
    void ShowBannerAd() { ShowBannerAdOf(BannerView); }
    void ShowBannerAdOf(Placement_Status status);
    void AdmobShowBanner();
    void AdmobHideBanner();
    void ShowBannerDouble();
    void HideBannerDouble();
    void HideAllBanners();

    // Rewarded video
    bool IsRewardedAvailable() const;
    bool IsSdkRewardedLoaded() const;
    /// Starts a show on the first ready network of `status`; the grant comes when it has been watched. `zone` is not
    /// used.
    void ShowRewardedAd(Placement_Status status, AdRewardType incentive, const std::string& zone, int amountToAdd);
    /// `ShowRewardedAd` over the rewarded placement.
    void ShowRewardedVideo(AdRewardType incentive, int amountToAdd);
    bool VideoNetworkAdAvailable(const std::string& zone) const;
    bool VideoNetworkRewardedAdAvailable(const std::string& zone) const { return VideoNetworkAdAvailable(zone); }
    void VideoNetworkShowAd(const std::string& zone);
    void UserOptToWatchAd(AdRewardType incentive, const std::string& zone, int amountToAdd);
    void VideoNetworkShowRewardedAd(AdRewardType incentive, const std::string& zone, int amountToAdd);
    void RewardedAdCallbackhandler(AdResult result, AdRewardType incentive);
    /// Grants `lastIncentive` through its owner, and announces it.
    void SetReward();
    /// Refills the weapon in the player's hands.
    static void AddAmmo(int ammoToAdd);

    // Remote placement data
    Routine GetRequest(std::string uri);
    /// Applies a placement document in the order win, lose, pause, banner, rewarded, up to its first error.
    void SetupPrioritySettings(const std::string& data);

    void ShowTestMenu();
    void HideTestMenu();

    bool IsDetached() const { return detached; }

private:
    static Placement_Status DefaultInterstitial(AdPlacements placement);
    static std::shared_ptr<const std::vector<AllAdNetworks>> Networks(std::vector<AllAdNetworks> networks);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void TakeSettings();
    void InitialiseVideoNetwork();
    AdRequest MakeRequest(const std::string& unitId) const;
    bool Allows(AdSettings needed) const { return adSettings == needed; }
    bool AllowsVideoNetworkShows() const;
    void RecordAmount(AdRewardType incentive, int amountToAdd);
    void CountWatchedAd(AdRewardType incentive) const;
    void Grant(AdRewardType incentive);
    void GrantSkin(AdRewardType gun) const;
    void GrantAdditionalCash();
    void GrantMoreTime();
    void Announce(AdRewardType reward, int amount) const;

    void HandleOnAdLoadedI();
    void HandleOnAdFailedToLoadI(const std::string& message);
    void HandleAdClosed();
    void HandleRewardBasedVideoRewarded(const AdReward& reward);
    void HandleRewardBasedVideoClosed();

    static inline Ref<AdsManagerJQ> instance;

    std::unique_ptr<Advertisement> interstitial, interstitialStatic;
    std::unique_ptr<Advertisement> bannerView, bannerViewDoubleLeft, bannerViewDoubleRight;
    /// The network's one rewarded video, shared with the reward ladder.
    Advertisement* rewardBasedVideo = nullptr;
    bool rewardedHandlersJoined = false;
    bool detached = false;
};

KORVANE_ENUM(AdsManagerJQ::AdSettings, rewardedOnly, videoNetworkOnly, allAds, noAds);
KORVANE_ENUM(AdsManagerJQ::AllAdNetworks, Facebook, VideoNetwork, Google, Adcolony);
KORVANE_ENUM(AdsManagerJQ::AdPlacements, GameWin, GameLose, GamePause, BannerView, RewardedAd);

}  // namespace korvane
