#pragma once

#include <chrono>
#include <optional>

#include "platform/storage/Pref.h"

namespace korvane {

/// The ten days of the daily bonus, and the calendar arithmetic behind them. All dates are local calendar days.
namespace DailyLadder {

constexpr int kDays = 10;

using Date = std::chrono::sys_days;

/// A stored year, month and day.
struct StoredDate {
    const Pref<int>& year;
    const Pref<int>& month;
    const Pref<int>& day;

    /// None when the three do not make a date.
    std::optional<Date> Get() const;
    void Set(Date date) const;
};

inline const Pref<int> kDailyClaim{"DailyClaim"};  ///< the last day claimed, by either claim; 0 for none
inline const Pref<int> kBonusYear{"BonusYear", 2017}, kBonusMonth{"BonusMonth", 1}, kBonusDay{"BonusDay", 1};
inline const Pref<int> kBonusYearExtra{"BonusYearExtra", 2017}, kBonusMonthExtra{"BonusMonthExtra", 1},
    kBonusDayExtra{"BonusDayExtra", 1};
inline const StoredDate kFreeClaimDate{kBonusYear, kBonusMonth, kBonusDay};
inline const StoredDate kVideoClaimDate{kBonusYearExtra, kBonusMonthExtra, kBonusDayExtra};

/// Today, by the engine's local clock.
Date Today();
/// Whole days from `previous` to `today`, negative when `previous` lies ahead. A date that cannot be read lies so far
/// back that it counts as never claimed.
int DaysSince(std::optional<Date> previous, Date today);

/// Pays a day's reward and saves it; a day outside the ladder pays nothing. Answers whether it paid.
bool Pay(int day);

}  // namespace DailyLadder
}  // namespace korvane
