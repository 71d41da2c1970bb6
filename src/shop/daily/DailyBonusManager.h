#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"
#include "shop/daily/DailyLadder.h"

namespace korvane {

class DailyBonus;
class ScrollView;

/// The daily bonus of the menu: each calendar day the next day of the ladder for free, then the one after it for a
/// video. A missed day starts the ladder again.
class DailyBonusManager : public Component {
public:
    /// Null outside the menu.
    static Ref<DailyBonusManager> GetInstance() { return dailyBonusManager; }

    Ref<SceneObject> DailyBonusMenu, PopupView, claimBtn, claimAdBtn, dailyRewardBtn;
    Ref<SceneObject> regularTxt, AdText, comebackTxt;
    float showTimer = 2;
    List<Ref<DailyBonus>> _dailyBonuses;  ///< day 1 first
    Ref<ScrollView> scroller;
    Sound ClaimClip;

    int day = 0;  ///< the day that the next claim grants
    bool todayIsdone = false;

    void DailyBonusStart();
    void ResetDailyBonus();
    void ArrangeDailyBonus(int _dailyClaim);
    void SetDaysStatus();
    void ClaimBonus();
    void DailyBonusExtra();
    void WatchAdToClaimDailyReward();
    /// After a video of the offer. Answers false when it had no day to grant.
    bool ClaimBonusFromAd();
    void CloseDailyBonus();
    void CloseDailyBonusExtra();
    void OpenDailyRewardPanel();
    void CloseDailyRewardPanel();
    void VanishBonus();
    /// Makes the next start begin the ladder again.
    void ResetPrevious();

    /// Whole days from `dateOld` to `dateNew`; a date that cannot be read counts as never.
    static int CompareDates(std::optional<DailyLadder::Date> dateOld, DailyLadder::Date dateNew);
    /// The free claim's date. Saved.
    static void AwardDailyBonus(DailyLadder::Date awarded);
    /// The video claim's date. Saved.
    static void AwardDailyBonusExtra(DailyLadder::Date awarded);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void SetTile(int tile, int offered);
    void HideTilePopups();
    /// Shows the come-back text in place of the video offer.
    void OfferNothingMore();
    void PayWithSound(int day);
    void ShowTilePopup(int day);
    Routine ShowPopUp(float seconds, int day);
    Routine ShowPopUpExtra(float seconds, int day);

    DailyLadder::Date today{};
    static inline Ref<DailyBonusManager> dailyBonusManager;
};

}  // namespace korvane
