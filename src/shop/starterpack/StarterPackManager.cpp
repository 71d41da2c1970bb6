/*
 * Runs the timed offer: OnStart fixes a deadline once and stores it as text, StartTimer reads it
 * back and decides whether the offer shows, and OnFrame either redraws both countdown labels or
 * hides the button and dialogue. Stored preferences carry the state between sessions, while
 * showStarter carries it between the methods. Expire and Close both end the offer through the
 * StarterPack value. The reward is separate: it depends on AdWatched alone and does not stop the
 * countdown.
 */
#include "shop/starterpack/StarterPackManager.h"

#include "ads/manager/AdsManagerJQ.h"
#include "frontend/Showing.h"
#include "frontend/menu/MenuPorts.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Registration.h"
#include "platform/storage/Pref.h"
#include "platform/ui/Label.h"
#include "shop/starterpack/ExpiryText.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {

KORVANE_ENUM(StarterPackManager::TimeToAdd, seconds, minutes, hours, days, months);
KORVANE_COMPONENT(StarterPackManager,
                  FIELDS(starterBtn, expTimer, starterDialogue, popUpTimer, watchVideoButton, successPanel, showStarter,
                         _TimeFormat, _timeToAdd),
                  OPERATIONS(TimeLoader, StartTimer, Close, starterBtnClick, WatchVideo, StarterPackReward));

namespace {

const Pref<int> kStarterPackTime{"StarterPackTime"};  ///< 1 once a deadline is fixed
// The deadline in the form that ExpiryText writes and ParseExpiryText reads.
const Pref<std::string> kExpiryDate{"ExpiryDate"};
const Pref<int> kStarterPack{"StarterPack"};  ///< 1 once the offer is over
const Pref<int> kAdWatched{"AdWatched"};      ///< 1 once the pack was given

constexpr int kPackMedals = 150;
constexpr int kPackGrenades = 3;
constexpr int kPackArmour = 3;
constexpr AllGuns kPackGun = AllGuns::M1911S;

}  // namespace

// Units up to days are scaled as seconds, so fractions count: 1.5 days is 129600 seconds. Months
// take the calendar path below.
DateTime StarterPackManager::Add(DateTime from, TimeToAdd unit, float amount) {
    using namespace std::chrono;
    const auto fractional = [&](double unitSeconds) {
        return from + duration_cast<milliseconds>(duration<double>(static_cast<double>(amount) * unitSeconds));
    };
    switch (unit) {
        case TimeToAdd::seconds: return fractional(1);
        case TimeToAdd::minutes: return fractional(60);
        case TimeToAdd::hours: return fractional(3600);
        case TimeToAdd::days: return fractional(86400);
        case TimeToAdd::months: break;
    }
    // Whole months, the amount truncated; a day that the new month lacks becomes its last.
    const sys_days date = floor<days>(from);
    // Adding months keeps the day number, so 31 January plus one month is first 31 February, which
    // ok() refuses, and then the last day of February.
    year_month_day moved = year_month_day(date) + months(static_cast<int>(amount));
    if (!moved.ok()) moved = moved.year() / moved.month() / last;
    // Adding the difference in whole days to the original moment keeps the time of day.
    return from + (sys_days(moved) - date);
}

void StarterPackManager::OnCreate() {
    instance = this;
    const bool given = kAdWatched.Get() == 1;
    SetShown(watchVideoButton, !given);
    SetShown(successPanel, given);
}

void StarterPackManager::OnDestroy() {
    // If another instance has registered itself since, its registration is left alone.
    if (instance == this) instance = nullptr;
}

void StarterPackManager::OnStart() {
    // With the flag at 1 the stored deadline stays as it is, so opening the menu again does not
    // lengthen the offer.
    if (kStarterPackTime.Get() != 1) {
        TimeLoader();
        Log::Info("ExpiryTimer: {}", ExpiryText(expiry));
        kExpiryDate.Set(ExpiryText(expiry));
        Log::Info("ExpiryDate: {}", kExpiryDate.Get());
        kStarterPackTime.Set(1);
        SavePreferences();
    }
    StartTimer();
}

void StarterPackManager::TimeLoader() {
    now = Calendar::Local();
    expiry = Add(now, _TimeFormat, _timeToAdd);
}

void StarterPackManager::StartTimer() {
    if (kStarterPack.Get() == 1) {
        SetShown(starterBtn, false);
        showStarter = false;
        return;
    }
    const std::optional<DateTime> stored = ParseExpiryText(kExpiryDate.Get());
    if (!stored) {
        // A deadline that cannot be read keeps the offer hidden.
        Log::Warning("ExpiryStarter: unreadable \"{}\"", kExpiryDate.Get());
        showStarter = false;
        return;
    }
    // The stored deadline replaces whatever TimeLoader computed, so a first visit and a later one
    // count down to the same whole second.
    expiry = *stored;
    Log::Info("ExpiryStarter: {}", ExpiryText(expiry));
    SetShown(starterBtn, true);
    showStarter = true;
    // The deadline may have passed while the menu was closed. The button shown just above is then
    // hidden by the next OnFrame.
    if (Calendar::Local() > expiry) Expire();
}

// Leaves hiding to OnFrame, which takes its hiding branch once showStarter is false.
void StarterPackManager::Expire() {
    showStarter = false;
    kStarterPack.Set(1);
    SavePreferences();
}

void StarterPackManager::OnFrame() {
    if (Input::Pressed(Key::L)) {
        kStarterPack.Set(0);
        kStarterPackTime.Set(0);
        SavePreferences();
    }
    if (showStarter && !menuPorts->shopTutorialIsRunning()) {
        const DateTime current = Calendar::Local();
        if (current > expiry) {
            Expire();
            return;
        }
        const Countdown left = CountdownTo(expiry, current);
        if (expTimer) expTimer->text = left.button;
        if (popUpTimer) popUpTimer->text = left.dialogue;
        return;
    }
    SetShown(starterBtn, false);
    SetShown(starterDialogue, false);
    showStarter = false;
}

// Clearing StarterPackTime makes the next OnStart store a new deadline, but StarterPack at 1 still
// makes StartTimer hide the offer.
void StarterPackManager::Close() {
    kStarterPack.Set(1);
    showStarter = false;
    kStarterPackTime.Set(0);
    SetShown(starterDialogue, false);
    SavePreferences();
}

void StarterPackManager::starterBtnClick(bool show) { SetShown(starterDialogue, show); }

void StarterPackManager::WatchVideo() { AdsManagerJQ::Instance().ShowRewardedVideo(AdRewardType::starter_pack, 0); }

bool StarterPackManager::StarterPackReward() {
    if (kAdWatched.Get() == 1) {
        Log::Warning("The starter pack was already given");
        return false;
    }
    SaveBatch batch;
    kAdWatched.Set(1);
    SetShown(watchVideoButton, false);
    SetShown(successPanel, true);
    // Without a statistics manager the medals are added straight to the stored total.
    if (const Ref<GameStatisticsManager> stats = GameStatisticsManager::Instance()) {
        stats->IncrementMedals(kPackMedals);
    } else {
        kStatsTotalMedals.Add(kPackMedals);
    }
    kGrenades.Add(kPackGrenades);
    kHasArmor.Add(kPackArmour);
    kWeaponPurchased(kPackGun).Set(1);
    // A gun not yet bought goes from level 0 to 1, the level of a fresh purchase; one already at 2
    // goes to 3.
    kWeaponLevel(kPackGun).Add(1);
    SavePreferences();
    return true;
}

}  // namespace korvane
