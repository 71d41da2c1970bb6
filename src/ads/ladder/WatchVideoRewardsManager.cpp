#include "ads/ladder/WatchVideoRewardsManager.h"

#include "ads/manager/AdsManagerJQ.h"
#include "ads/manager/RewardedVideoOwner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/Registration.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/VideoAdNetwork.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {

KORVANE_RECORD(RewardButtonDetails, FIELDS(HeadingText, Amount, Logo, RewardType));
KORVANE_RECORD(RewardRefillData, FIELDS(Name, rewardButtonDetails));
KORVANE_RECORD(RewardButtonData,
               FIELDS(ParentButton, Heading, CoinsAmount, ButtonBG, RewardLogo, RewardSubButton, TickGameobject));

KORVANE_COMPONENT(WatchVideoRewardsManager,
                  FIELDS(RewardedAdID_Android, RewardedAdID_IOS, videoNetwork_ID_Android, videoNetwork_ID_IOS,
                         videoNetworkTestMode, LoadingAdGO, RewardGivenLogo, RewardGivenText, RewardHasbeenGivenGO,
                         VideosWatchedCountText, VideosAdsLeftCountText, SliderHandle, NormalButtonBGSprite,
                         HighlightedButtonBGSprite, WatchedVideosTick, targetSliderValues, rewardButtonsData,
                         RewardRefills, RandomRewardRefills, currentReward, tempRewardHolder,
                         CurrentRewardAmountToBeGiven, AddSliderValue, randomListsInUse),
                  OPERATIONS(WatchVideoForReward, CallToWatchRewardedVideo, GiveReward, UpdateRewardScreen,
                             FindCurrentRefillToUse));

namespace {

inline const Pref<int> kRewardVideosWatched{"RewardVideosWatched"};  ///< in the current ladder, 0 to 4
inline const Pref<int> kRewardRefillCurrentNum{"RewardRefillCurrentNum"};
inline const Pref<std::string> kRewardListComplete{"RewardListComplete", "False"};  ///< "True" after the ordered ones

constexpr int kSteps = 5;
constexpr float kGlide = 0.2f;  ///< of the way to the target, each frame
constexpr float kShortestWait = 1, kLongestWait = 3;

}  // namespace

void WatchVideoRewardsManager::OnStart() {
    if (!kRewardVideosWatched.Exists()) kRewardVideosWatched.Set(0);
    if (!kRewardRefillCurrentNum.Exists()) kRewardRefillCurrentNum.Set(0);
    if (!kRewardListComplete.Exists()) kRewardListComplete.Set("False");
    if (RewardedAdID_Android.empty()) RewardedAdID_Android = Settings::Text("ads.ladderRewardedUnit");
    if (videoNetwork_ID_Android.empty()) videoNetwork_ID_Android = Settings::Text("ads.videoGameId");
    FindCurrentRefillToUse();
    UpdateRewardScreen();
    AdmobRewardBasedVideo();
    InitializeVideoNetwork();
}

void WatchVideoRewardsManager::OnEnable() { currentReward = tempRewardHolder; }

void WatchVideoRewardsManager::OnDisable() {
    tempRewardHolder = currentReward;
    currentReward = RewardsEnum::None;
}

void WatchVideoRewardsManager::AdmobRewardBasedVideo() {
    rewardBasedVideoNew = &AdNetwork::Instance().RewardedVideo();
    Advertisement& video = *rewardBasedVideoNew;
    // These end with the panel, so that a later scene never reaches it.
    video.loaded.Connect(*this, [] { Log::Info("HandleRewardBasedVideoLoaded event received"); });
    video.failedToLoad.Connect(*this, [](const std::string& message) {
        Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
    });
    video.opening.Connect(*this, [] { Log::Info("HandleRewardBasedVideoOpened event received"); });
    video.started.Connect(*this, [] { Log::Info("HandleRewardBasedVideoStarted event received"); });
    video.rewarded.Connect(*this, [this](const AdReward& reward) {
        Log::Info("HandleRewardBasedVideoRewarded event received for {} {}", reward.amount, reward.type);
        if (RewardedVideoOwner::Release(*this)) GiveReward();  // only a video that this panel started
    });
    video.closed.Connect(*this, [this] {
        Log::Info("HandleRewardBasedVideoClosed event received");
        RewardedVideoOwner::Release(*this);
        RequestRewardBasedVideo();
    });
    video.leavingApplication.Connect(*this, [] { Log::Info("HandleRewardBasedVideoLeftApplication event received"); });
    RequestRewardBasedVideo();
}

void WatchVideoRewardsManager::RequestRewardBasedVideo() {
    rewardBasedVideoNew->Load({.unitId = RewardedAdID_Android});
}

void WatchVideoRewardsManager::InitializeVideoNetwork() {
    VideoAdNetwork& videos = VideoAdNetwork::Instance();
    if (!videos.IsSupported() || videos.IsInitialised()) return;
    videos.Initialise(videoNetwork_ID_Android, videoNetworkTestMode);
    Log::Info("ADS INIT CALLED FOR ANDROID {}", videoNetwork_ID_Android);
}

void WatchVideoRewardsManager::WatchVideoForReward() {
    AdsManagerJQ::Instance().lastIncentive = AdRewardType::none;
    LoadingAdGO->SetActive(true);
    CallAfter(Random::Range(kShortestWait, kLongestWait), "CallToWatchRewardedVideo",
              &WatchVideoRewardsManager::CallToWatchRewardedVideo);
}

void WatchVideoRewardsManager::CallToWatchRewardedVideo() {
    if (VideoNetworkRewardedAdAvailable(AdsManagerJQ::kRewardedZone)) {
        VideoNetworkShowRewardedAd(AdsManagerJQ::kRewardedZone);
        Log::Error("the video network's rewarded video showing");
    } else if (rewardBasedVideoNew && rewardBasedVideoNew->IsLoaded()) {
        RewardedVideoOwner::Claim(*this);
        rewardBasedVideoNew->Show();
        Log::Error("admob rewarded video showing");
    } else {
        Log::Error("no rewarded video available");
    }
    LoadingAdGO->SetActive(false);
}

bool WatchVideoRewardsManager::VideoNetworkRewardedAdAvailable(const std::string& zone) const {
    const VideoAdNetwork& videos = VideoAdNetwork::Instance();
    return videos.IsInitialised() && videos.IsReady(zone);
}

void WatchVideoRewardsManager::VideoNetworkShowRewardedAd(const std::string& zone) {
    Log::Info("My ZONE = {}", zone);
    if (!VideoNetworkRewardedAdAvailable(zone)) return Log::Info("ADS NOT READY");
    Log::Info("ADs READY");
    VideoAdNetwork::Instance().Show(zone, this, [this](AdResult result) { RewardedAdCallbackhandler(result); });
}

void WatchVideoRewardsManager::RewardedAdCallbackhandler(AdResult result) {
    switch (result) {
        case AdResult::Failed: return Log::Info("I swear this has never happened to me before");
        case AdResult::Skipped: return Log::Info("Ad skipped. Son, I am dissapointed in you");
        case AdResult::Finished: Log::Info("Ad Finished. Rewarding player..."); return GiveReward();
    }
}

void WatchVideoRewardsManager::FindCurrentRefillToUse() {
    const std::string complete = kRewardListComplete.Get();
    if (complete == "False") randomListsInUse = false;
    if (complete == "True") randomListsInUse = true;
    // A place saved for other lists than these starts their first ladder again.
    const int lists = CurrentRewardRefill().Count();
    const int list = kRewardRefillCurrentNum.Get();
    if (list < 0 || list >= lists) kRewardRefillCurrentNum.Set(0);
    const int watched = kRewardVideosWatched.Get();
    if (watched < 0 || watched >= kSteps) kRewardVideosWatched.Set(0);
}

const RewardButtonDetails& WatchVideoRewardsManager::CurrentStep() const {
    const int watched = kRewardVideosWatched.Get();
    return CurrentRewardRefill()[kRewardRefillCurrentNum.Get()].rewardButtonDetails[watched];
}

void WatchVideoRewardsManager::UpdateRewardScreen() {
    const int watched = kRewardVideosWatched.Get();
    const List<RewardButtonDetails>& steps = CurrentRewardRefill()[kRewardRefillCurrentNum.Get()].rewardButtonDetails;
    VideosWatchedCountText->text = fmt::format("0{}", watched);
    VideosAdsLeftCountText->text = fmt::format("{}/{}", watched, kSteps);
    if (watched != 0) AddSliderValue = true;
    for (int i = 0; i < WatchedVideosTick.Count(); ++i) WatchedVideosTick[i]->SetActive(i < watched);
    for (int i = 0; i < rewardButtonsData.Count(); ++i) {
        const RewardButtonData& widgets = rewardButtonsData[i];
        const RewardButtonDetails& step = steps[i];
        const bool highlighted = i == watched;
        widgets.Heading->SetTerm(step.HeadingText);
        widgets.CoinsAmount->text = std::to_string(step.Amount);
        widgets.RewardLogo->picture = step.Logo;
        widgets.ParentButton->interactable = highlighted;
        widgets.RewardSubButton->interactable = highlighted;
        widgets.ButtonBG->picture = highlighted ? HighlightedButtonBGSprite : NormalButtonBGSprite;
        widgets.TickGameobject->SetActive(i < watched);
    }
    currentReward = tempRewardHolder = steps[watched].RewardType;
    CurrentRewardAmountToBeGiven = steps[watched].Amount;
}

void WatchVideoRewardsManager::Grant(RewardsEnum reward, int amount) {
    switch (reward) {
        case RewardsEnum::None: return;
        case RewardsEnum::Medals:
            if (const Ref<GameStatisticsManager> stats = GameStatisticsManager::Instance()) {
                stats->IncrementMedals(amount);
            } else {
                kStatsTotalMedals.Add(amount);
            }
            break;
        case RewardsEnum::Gernade: kGrenades.Add(amount); break;
        case RewardsEnum::Armor: kHasArmor.Add(amount); break;
        default: {
            const std::string name(NameOf(reward));
            for (const auto& [gun, gunName] : EnumEntries<AllGuns>()) {
                if (name == gunName) {
                    kWeaponPurchased(gun).Set(1);
                } else if (Contains(name, std::string(gunName) + "Upgrade")) {
                    kWeaponLevel(gun).Add(amount);
                }
            }
        }
    }
    SavePreferences();
}

void WatchVideoRewardsManager::GiveReward() {
    if (currentReward == RewardsEnum::None) return;
    // The reward and the step that pays it reach the disk as one: a crash between them would pay the step again.
    const SaveBatch together;
    const RewardButtonDetails step = CurrentStep();
    Grant(currentReward, CurrentRewardAmountToBeGiven);
    currentReward = RewardsEnum::None;
    LoadingAdGO->SetActive(false);
    RewardGivenLogo->picture = step.Logo;
    RewardGivenLogo->fit = ImageFit::Inside;
    RewardGivenText->SetTerm(step.HeadingText);

    const int watched = kRewardVideosWatched.Add(1);
    if (watched % kSteps == 0) {
        kRewardVideosWatched.Set(0);
        RewardHasbeenGivenGO->SetActive(true);
        const int list = kRewardRefillCurrentNum.Get();
        if (kRewardListComplete.Get() == "False") {
            if (list + 1 == CurrentRewardRefill().Count()) {
                kRewardListComplete.Set("True");
                kRewardRefillCurrentNum.Set(0);
                FindCurrentRefillToUse();
            } else {
                kRewardRefillCurrentNum.Set(list + 1);
            }
        } else if (kRewardListComplete.Get() == "True") {
            kRewardRefillCurrentNum.Set((list + 1) % RandomRewardRefills.Count());
        }
    }
    SavePreferences();
    UpdateRewardScreen();
}

void WatchVideoRewardsManager::OnFrame() {
    if (!AddSliderValue || !SliderHandle) return;
    const int watched = kRewardVideosWatched.Get();
    float& value = SliderHandle->value;
    if (watched == 0) {
        value += (0 - value) * kGlide;
    } else if (value < targetSliderValues[watched - 1]) {
        value += (targetSliderValues[watched - 1] - value) * kGlide;
        // Close enough counts as there, or the glide would never end.
        if (targetSliderValues[watched - 1] - value < 1e-3f) value = targetSliderValues[watched - 1];
    } else {
        AddSliderValue = false;
    }
}

}  // namespace korvane
