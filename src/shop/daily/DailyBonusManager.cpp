/*
 * Runs the daily bonus menu: a free claim for the calendar day, then an offer of the following
 * ladder day for a video. DailyBonusStart compares the stored free claim date with today and
 * offers the next day, starts again at day 1, or goes on to DailyBonusExtra. Both kinds of claim
 * share `day`, the day on offer, and the stored kDailyClaim, so a video claim also moves the next
 * free one on. A claim marks the day, stores its date and pays within one save batch, while
 * delayed routines open and close the popup.
 */
#include "shop/daily/DailyBonusManager.h"

#include "ads/manager/AdsManagerJQ.h"
#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "platform/core/Calendar.h"
#include "platform/core/Log.h"
#include "platform/scene/Registration.h"
#include "platform/ui/controls/ScrollView.h"
#include "shop/daily/DailyBonus.h"
#include "state/Prefs.h"
#include "state/SoundEffects.h"

namespace korvane {

KORVANE_COMPONENT(DailyBonusManager,
                  FIELDS(DailyBonusMenu, PopupView, claimBtn, claimAdBtn, dailyRewardBtn, regularTxt, AdText,
                         comebackTxt, showTimer, _dailyBonuses, scroller, ClaimClip, day, todayIsdone),
                  OPERATIONS(DailyBonusStart, ResetDailyBonus, ArrangeDailyBonus, SetDaysStatus, ClaimBonus,
                             DailyBonusExtra, WatchAdToClaimDailyReward, ClaimBonusFromAd, CloseDailyBonus,
                             CloseDailyBonusExtra, OpenDailyRewardPanel, CloseDailyRewardPanel, VanishBonus,
                             ResetPrevious));

namespace {

using namespace DailyLadder;

constexpr float kFreePopupDelay = 0.1f, kVideoPopupDelay = 0.2f;
constexpr float kPopupSeconds = 3;
/// The video path starts the ladder again the day after a video claim that reached this day.
constexpr int kVideoRestartDay = 7;

bool MainPanelIsUp() {
    const Ref<GUIManager> menu = GUIManager::Instance();
    return menu && IsOpen(menu->mainGui) && !IsOpen(menu->mapGui);
}

std::string DateText(std::optional<Date> date) {
    if (!date) return "never";
    return Calendar::Format(std::chrono::time_point_cast<std::chrono::milliseconds>(*date), "%Y-%m-%d");
}

}  // namespace

void DailyBonusManager::OnCreate() {
    // The first instance keeps the place, and OnDestroy clears the pointer only for the instance
    // that holds it.
    if (!dailyBonusManager) dailyBonusManager = this;
    CallAfter(showTimer, "DailyBonusStart", &DailyBonusManager::DailyBonusStart);
    SetAllShown({PopupView, claimAdBtn, AdText, comebackTxt, dailyRewardBtn}, false);
}

void DailyBonusManager::OnStart() { Log::Info("FirstPlay: {}", kFirstPlay.Get()); }

void DailyBonusManager::OnDestroy() {
    if (dailyBonusManager == this) dailyBonusManager = nullptr;
}

void DailyBonusManager::DailyBonusStart() {
    today = Today();
    // Until the stored first-play value reaches 1, nothing is offered and the reward button stays
    // hidden.
    if (kFirstPlay.Get() < 1) return;
    SetShown(dailyRewardBtn, true);
    const int n = CompareDates(kFreeClaimDate.Get(), today);
    // Zero means claimed today. A negative count comes from a stored date ahead of the clock and
    // is treated the same: after a claim on the 10th, a clock set back to the 9th gives -1 and no
    // new claim.
    if (n <= 0) {
        todayIsdone = true;
        Log::Info(" when you don't have daily bonus remaining today{}", kDailyClaim.Get());
        SetShown(claimBtn, false);
        SetDaysStatus();
        DailyBonusExtra();
        return;
    }
    // Claimed yesterday, so the ladder goes on: with 4 claimed, day 5 is offered; with 10 claimed,
    // the count returns to 0 and day 1 is offered.
    if (n == 1) {
        int claimed = kDailyClaim.Get();
        if (claimed >= kDays) {
            ResetDailyBonus();
            claimed = 0;
        }
        ArrangeDailyBonus(claimed + 1);
        Log::Info("Difference: {}", n);
        return;
    }
    // Two or more days have passed, or the stored date is unreadable. The reset leaves kDailyClaim
    // at 0, so this offers day 1.
    ResetDailyBonus();
    ArrangeDailyBonus(kDailyClaim.Get() + 1);
}

void DailyBonusManager::ResetDailyBonus() {
    kDailyClaim.Set(0);
    SavePreferences();
}

void DailyBonusManager::ArrangeDailyBonus(int _dailyClaim) {
    day = _dailyClaim;
    for (int tile = 1; tile <= _dailyBonuses.Count(); ++tile) SetTile(tile, day);
    if (scroller && day >= 1 && day <= _dailyBonuses.Count()) scroller->ScrollTo(_dailyBonuses[day - 1]->Object());
    // The menu opens by itself only over the main panel, without the map, and not when the free
    // bonus was found already claimed at the start. The tiles are arranged in either case.
    if (MainPanelIsUp() && !todayIsdone) SetShown(DailyBonusMenu, true);
    // A standard exception from the ads is logged and goes no further, so the offer stands without
    // them.
    try {
        AdsManagerJQ::Instance().HideAllBanners();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void DailyBonusManager::SetTile(int tile, int offered) {
    DailyBonus& bonus = *_dailyBonuses[tile - 1];
    using enum DailyBonus::ClaimState;
    // With day 4 offered, tiles 1 to 3 are claimed, tile 4 is ready and those from 5 on wait.
    bonus._claimState = tile < offered ? claimed : tile == offered ? readyToclaim : notReadyToClaim;
    bonus.StateUpdate();
}

// For when nothing can be claimed: unlike ArrangeDailyBonus, it makes no tile ready and leaves
// `day` alone.
void DailyBonusManager::SetDaysStatus() {
    const int claimedDays = kDailyClaim.Get();
    Log::Info("{}DailyClaim", claimedDays);
    for (int tile = 1; tile <= _dailyBonuses.Count(); ++tile) {
        DailyBonus& bonus = *_dailyBonuses[tile - 1];
        bonus._claimState =
            tile <= claimedDays ? DailyBonus::ClaimState::claimed : DailyBonus::ClaimState::notReadyToClaim;
        bonus.StateUpdate();
    }
}

void DailyBonusManager::ClaimBonus() {
    // `day` is 0 before anything has been offered and 11 after the last day; neither may be marked
    // or paid.
    if (day < 1 || day > kDays) return;
    Log::Info("Claimed Bonus for day: {}", day);
    {
        // The claim mark, the date and the reward reach the disk together.
        SaveBatch batch;
        kDailyClaim.Set(day);
        // The day goes along as an argument, because DailyBonusExtra below can move `day` on
        // before the delayed popup opens.
        Start(ShowPopUp(kFreePopupDelay, day));
        if (day <= _dailyBonuses.Count()) {
            _dailyBonuses[day - 1]->_claimState = DailyBonus::ClaimState::claimed;
            _dailyBonuses[day - 1]->StateUpdate();
        }
        // The date is read afresh, so a claim made after midnight in a menu left open counts for
        // the new day.
        AwardDailyBonus(Today());
        PayWithSound(day);
    }
    // Must come after kDailyClaim is set, since the day to offer for a video is worked out from
    // it.
    DailyBonusExtra();
}

void DailyBonusManager::DailyBonusExtra() {
    SetAllShown({claimBtn, regularTxt}, false);
    SetAllShown({claimAdBtn, AdText}, true);
    today = Today();
    const int m = CompareDates(kVideoClaimDate.Get(), today);
    // A video claim dated today, or ahead of the clock, closes the offer until a later day.
    if (m < 1) {
        OfferNothingMore();
        SetDaysStatus();
        return;
    }
    int claimed = kDailyClaim.Get();
    if (m == 1 && claimed >= kVideoRestartDay) {
        ResetDailyBonus();
        claimed = 0;
    }
    // With 3 claimed, day 4 is offered. With 8 claimed and a video claim yesterday, the count was
    // just cleared and day 1 is offered. With nothing claimed and two or more days since the last
    // video claim, the offer is day 2.
    const int offered = m >= 2 && claimed == 0 ? 2 : claimed + 1;
    // `day` becomes 11 here, which makes ClaimBonusFromAd refuse and keeps CloseDailyBonus from
    // bringing the video button back.
    if (offered > kDays) {
        // After the last day there is no day left to sell for a video.
        day = offered;
        OfferNothingMore();
        SetDaysStatus();
        return;
    }
    ArrangeDailyBonus(offered);
}

// The come-back text also serves as a mark: while it is open, CloseDailyBonus does not show the
// video offer again.
void DailyBonusManager::OfferNothingMore() {
    SetAllShown({claimAdBtn, AdText}, false);
    SetShown(comebackTxt, true);
}

// Only starts the video; marking and paying are left to ClaimBonusFromAd.
void DailyBonusManager::WatchAdToClaimDailyReward() {
    AdsManagerJQ& ads = AdsManagerJQ::Instance();
    ads.ShowRewardedAd(ads.RewardedVideoPlacements, AdRewardType::dailyRewardClaim, "rewardedVideo", 0);
}

bool DailyBonusManager::ClaimBonusFromAd() {
    // The video date is tested again at this point, so a second answer on the same day grants
    // nothing.
    if (day < 1 || day > kDays || DaysSince(kVideoClaimDate.Get(), Today()) < 1) {
        Log::Warning("A daily bonus video arrived with no day to grant ({})", day);
        return false;
    }
    SaveBatch batch;
    kDailyClaim.Set(day);
    SetShown(claimAdBtn, false);
    Start(ShowPopUpExtra(kVideoPopupDelay, day));
    if (day <= _dailyBonuses.Count()) {
        _dailyBonuses[day - 1]->_claimState = DailyBonus::ClaimState::claimed;
        _dailyBonuses[day - 1]->StateUpdate();
    }
    AwardDailyBonusExtra(Today());
    PayWithSound(day);
    return true;
}

void DailyBonusManager::PayWithSound(int paidDay) {
    PlayAnywayAt(ClaimClip, Position());  // paying is heard whatever the sound setting
    Pay(paidDay);
}

int DailyBonusManager::CompareDates(std::optional<Date> dateOld, Date dateNew) {
    Log::Info("Today: {}", DateText(dateNew));
    Log::Info("Previous: {}", DateText(dateOld));
    return DaysSince(dateOld, dateNew);
}

void DailyBonusManager::AwardDailyBonus(Date awarded) {
    kFreeClaimDate.Set(awarded);
    SavePreferences();
    Log::Info("DAILY BONUS :) :) :)");
}

void DailyBonusManager::AwardDailyBonusExtra(Date awarded) {
    kVideoClaimDate.Set(awarded);
    SavePreferences();
}

void DailyBonusManager::ShowTilePopup(int shownDay) {
    SetShown(PopupView, true);
    // With fewer tiles than ladder days, the popup opens without a part of its own for the day.
    if (shownDay >= 1 && shownDay <= _dailyBonuses.Count()) _dailyBonuses[shownDay - 1]->ShowPopUpView(true);
}

Routine DailyBonusManager::ShowPopUp(float seconds, int shownDay) {
    co_await Seconds(seconds);
    ShowTilePopup(shownDay);
    CallAfter(kPopupSeconds, "CloseDailyBonus", &DailyBonusManager::CloseDailyBonus);
}

Routine DailyBonusManager::ShowPopUpExtra(float seconds, int shownDay) {
    co_await Seconds(seconds);
    ShowTilePopup(shownDay);
    CallAfter(kPopupSeconds, "CloseDailyBonusExtra", &DailyBonusManager::CloseDailyBonusExtra);
}

void DailyBonusManager::CloseDailyBonus() {
    SetShown(PopupView, false);
    // The video offer may have closed meanwhile: after the last day, or when today's video is already used.
    if (day >= 1 && day <= kDays && !IsOpen(comebackTxt)) SetAllShown({claimAdBtn, AdText}, true);
    HideTilePopups();
}

// Closes the menu as well, which CloseDailyBonus leaves as it is for the video offer.
void DailyBonusManager::CloseDailyBonusExtra() {
    SetAllShown({DailyBonusMenu, PopupView, claimAdBtn, AdText}, false);
    SetShown(comebackTxt, true);
    HideTilePopups();
}

void DailyBonusManager::HideTilePopups() {
    for (const Ref<DailyBonus>& tile : _dailyBonuses) tile->ShowPopUpView(false);
}

void DailyBonusManager::OpenDailyRewardPanel() { SetShown(DailyBonusMenu, true); }

void DailyBonusManager::CloseDailyRewardPanel() {
    SetShown(DailyBonusMenu, false);
    HideTilePopups();
}

void DailyBonusManager::VanishBonus() { SetShown(DailyBonusMenu, false); }

void DailyBonusManager::ResetPrevious() {
    // A date this far back gives DailyBonusStart a count well above 1, so it takes the reset
    // branch and offers day 1. The video date is not touched.
    kFreeClaimDate.Set(Date(std::chrono::year(2000) / 2 / 4));
    SavePreferences();
}

}  // namespace korvane
