/*
 * Keeps the ladder's dates as three separate preferences each and pays a day's reward from a fixed
 * table. Dates are whole local days, so a difference counts midnights passed and not hours.
 * StoredDate::Set only changes the preferences and leaves saving to its caller, while Pay saves
 * for itself.
 */
#include "shop/daily/DailyLadder.h"

#include <limits>

#include "platform/core/Calendar.h"
#include "platform/core/Log.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane::DailyLadder {
namespace {

/// One day's reward. A gun is owned from then on; `upgrade` also raises its level by one.
struct Reward {
    int medals = 0;
    int grenades = 0;
    int armour = 0;
    std::optional<AllGuns> gun;
    bool upgrade = false;
};

/// Years that a stored date may name.
constexpr int kFirstYear = 1, kLastYear = 9999;

// Entry 0 is day 1. Day 5 gives a gun and a level, day 10 a gun alone.
constexpr Reward kRewards[kDays] = {
    {.medals = 5},  {.grenades = 2}, {.armour = 3},  {.medals = 10}, {.gun = AllGuns::M4_3, .upgrade = true},
    {.medals = 12}, {.medals = 15},  {.medals = 20}, {.medals = 25}, {.gun = AllGuns::AK47_2},
};

void PayMedals(int medals) {
    if (const Ref<GameStatisticsManager> stats = GameStatisticsManager::Instance()) {
        stats->IncrementMedals(medals);
    } else {
        kStatsTotalMedals.Add(medals);
    }
}

}  // namespace

std::optional<Date> StoredDate::Get() const {
    const int y = year.Get(), m = month.Get(), d = day.Get();
    // The ranges are tested before the casts to unsigned; ok() then refuses days that the month
    // lacks, such as 30 February.
    if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                           std::chrono::day(static_cast<unsigned>(d))};
    if (!date.ok()) return std::nullopt;
    return Date(date);
}

void StoredDate::Set(Date date) const {
    const std::chrono::year_month_day parts(date);
    year.Set(static_cast<int>(parts.year()));
    month.Set(static_cast<int>(static_cast<unsigned>(parts.month())));
    day.Set(static_cast<int>(static_cast<unsigned>(parts.day())));
}

Date Today() { return Date(Calendar::DateOf(Calendar::Local())); }

int DaysSince(std::optional<Date> previous, Date today) {
    // The largest int lands in the reset branch of DailyBonusStart and does not hold back a video
    // claim.
    if (!previous) return std::numeric_limits<int>::max();
    return static_cast<int>((today - *previous).count());
}

bool Pay(int day) {
    if (day < 1 || day > kDays) return false;
    const Reward& reward = kRewards[day - 1];
    SaveBatch batch;
    if (reward.medals > 0) PayMedals(reward.medals);
    if (reward.grenades > 0) kGrenades.Add(reward.grenades);
    if (reward.armour > 0) kHasArmor.Add(reward.armour);
    if (reward.gun) {
        // Setting ownership again changes nothing, but each payment of day 5 raises the gun's
        // level once more.
        kWeaponPurchased(*reward.gun).Set(1);
        if (reward.upgrade) kWeaponLevel(*reward.gun).Add(1);
    }
    SavePreferences();
    return true;
}

}  // namespace korvane::DailyLadder
