#pragma once

#include <string>

#include "platform/core/Enum.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace korvane {

class Button;
class Image;
class Label;
class Slider;
class Advertisement;
enum class AdResult;

/// What one step of the ladder grants: medals, grenades, armour, a gun, or levels of a gun.
enum class RewardsEnum {
    None = -1,
    Medals = 0,
    M1911S = 1,
    M1911SUpgrade1 = 2,
    M1911SUpgrade2 = 3,
    M1911SUpgrade3 = 4,
    Sniper = 5,
    SniperUpgrade1 = 6,
    SniperUpgrade2 = 7,
    SniperUpgrade3 = 8,
    M4_3 = 9,
    M4_3Upgrade1 = 10,
    M4_3Upgrade2 = 11,
    M4_3Upgrade3 = 12,
    Shotgun = 13,
    ShotgunUpgrade1 = 14,
    ShotgunUpgrade2 = 15,
    ShotgunUpgrade3 = 16,
    AK47 = 17,
    AK47Upgrade1 = 18,
    AK47Upgrade2 = 19,
    AK47Upgrade3 = 20,
    Sniper_1 = 21,
    Sniper_1Upgrade1 = 22,
    Sniper_1Upgrade2 = 23,
    Sniper_1Upgrade3 = 24,
    M4 = 25,
    M4Upgrade1 = 26,
    M4Upgrade2 = 27,
    M4Upgrade3 = 28,
    Shotgun_1 = 29,
    Shotgun_1Upgrade1 = 30,
    Shotgun_1Upgrade2 = 31,
    Shotgun_1Upgrade3 = 32,
    AK47_2 = 33,
    AK47_2Upgrade1 = 34,
    AK47_2Upgrade2 = 35,
    AK47_2Upgrade3 = 36,
    Sniper_2 = 37,
    Sniper_2Upgrade1 = 38,
    Sniper_2Upgrade2 = 39,
    Sniper_2Upgrade3 = 40,
    Gernade = 41,
    Armor = 42,
};
KORVANE_ENUM(RewardsEnum, None, Medals, M1911S, M1911SUpgrade1, M1911SUpgrade2, M1911SUpgrade3, Sniper, SniperUpgrade1,
             SniperUpgrade2, SniperUpgrade3, M4_3, M4_3Upgrade1, M4_3Upgrade2, M4_3Upgrade3, Shotgun, ShotgunUpgrade1,
             ShotgunUpgrade2, ShotgunUpgrade3, AK47, AK47Upgrade1, AK47Upgrade2, AK47Upgrade3, Sniper_1,
             Sniper_1Upgrade1, Sniper_1Upgrade2, Sniper_1Upgrade3, M4, M4Upgrade1, M4Upgrade2, M4Upgrade3, Shotgun_1,
             Shotgun_1Upgrade1, Shotgun_1Upgrade2, Shotgun_1Upgrade3, AK47_2, AK47_2Upgrade1, AK47_2Upgrade2,
             AK47_2Upgrade3, Sniper_2, Sniper_2Upgrade1, Sniper_2Upgrade2, Sniper_2Upgrade3, Gernade, Armor);

/// One step of a ladder.
struct RewardButtonDetails {
    std::string HeadingText;
    int Amount = 0;
    Picture Logo;
    RewardsEnum RewardType = RewardsEnum::None;
};

/// One ladder of five steps.
struct RewardRefillData {
    std::string Name;
    List<RewardButtonDetails> rewardButtonDetails;
};

/// The widgets of one step.
struct RewardButtonData {
    Ref<Button> ParentButton;
    Ref<Label> Heading;
    Ref<Label> CoinsAmount;
    Ref<Image> ButtonBG;
    Ref<Image> RewardLogo;
    Ref<Button> RewardSubButton;
    Ref<SceneObject> TickGameobject;
};

/// A panel of five rewarded videos in a row, each paying the step it highlights. The ordered ladders are played once,
/// then the random ones in turn. Its place in them is kept in the preferences.
class WatchVideoRewardsManager : public Component {
public:
    std::string RewardedAdID_Android, RewardedAdID_IOS;        ///< empty: the setting "ads.ladderRewardedUnit"
    std::string videoNetwork_ID_Android, videoNetwork_ID_IOS;  ///< empty: the setting "ads.videoGameId"
    bool videoNetworkTestMode = true;
    Ref<SceneObject> LoadingAdGO;
    Ref<Image> RewardGivenLogo;
    Ref<Label> RewardGivenText;
    Ref<SceneObject> RewardHasbeenGivenGO;
    Ref<Label> VideosWatchedCountText;
    Ref<Label> VideosAdsLeftCountText;
    Ref<Slider> SliderHandle;
    Picture NormalButtonBGSprite;
    Picture HighlightedButtonBGSprite;
    List<Ref<SceneObject>> WatchedVideosTick;
    List<float> targetSliderValues;  ///< after 1 to 5 videos
    List<RewardButtonData> rewardButtonsData;
    List<RewardRefillData> RewardRefills;
    List<RewardRefillData> RandomRewardRefills;
    RewardsEnum currentReward = RewardsEnum::None;
    RewardsEnum tempRewardHolder = RewardsEnum::None;
    int CurrentRewardAmountToBeGiven = 0;
    bool AddSliderValue = false;
    bool randomListsInUse = false;  ///< which of the two `CurrentRewardRefill` is

    void WatchVideoForReward();
    void CallToWatchRewardedVideo();
    void VideoNetworkShowRewardedAd(const std::string& zone);
    bool VideoNetworkRewardedAdAvailable(const std::string& zone) const;
    void RewardedAdCallbackhandler(AdResult result);
    void GiveReward();
    void UpdateRewardScreen();
    void FindCurrentRefillToUse();

    const List<RewardRefillData>& CurrentRewardRefill() const {
        return randomListsInUse ? RandomRewardRefills : RewardRefills;
    }

    /// Grants `amount` of `reward` into the preferences.
    static void Grant(RewardsEnum reward, int amount);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void AdmobRewardBasedVideo();
    void RequestRewardBasedVideo();
    void InitializeVideoNetwork();
    const RewardButtonDetails& CurrentStep() const;

    Advertisement* rewardBasedVideoNew = nullptr;
};

}  // namespace korvane
