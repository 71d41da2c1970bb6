#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Calendar.h"

namespace korvane {

// What the tournament service answers, and the texts made from it. Every reader answers nothing for an answer that
// breaks its form, so that a screen shows its error rather than half of something.

/// "a,b" or "a,b,c": b ranks are rewarded; c rows are shown when there are three parts, otherwise a.
struct Criteria {
    int toShow = 0;
    int toReward = 0;
};
std::optional<Criteria> ReadCriteria(std::string_view text);

/// "500,300,100" pays by rank; "250" or "Medals=250" pays one amount; anything else pays nothing.
struct Reward {
    std::vector<int> byRank;
    int single = 0;
};
Reward ReadReward(std::string_view text);

/// "2017-06-01 18:30:05", with or without a fraction of a second, read as it stands (the server's own zone).
std::optional<DateTime> GetDateTimeFromString(std::string_view dateTime);
/// "03:07:45:09" (days, hours, minutes, seconds); "00:00:00:00" once the time is over.
std::string AddTimeAndReturnString(std::chrono::milliseconds remainingDays);
/// "01:02:03"; hours go past 99.
std::string SecondsToTimeFormat(long long seconds);
/// The text before a ".": 1234.75 shows as 1234.
std::string GetRightPoints(std::string_view points);
/// "Play_Win" in two lines.
std::string RulesText(std::string_view rules);

struct TournamentInfo {
    std::string id;  ///< the decimal text of `seqid`
    std::string name, detail, rules, criteria, reward, thumbPath;
    bool running = false;
    DateTime ends{};
};

/// The answer to the list of tournaments.
struct TournamentList {
    std::optional<TournamentInfo> first;
    DateTime now{};
    bool crossPromotion = false;
    bool announced = false;  ///< it has an upcoming tournament
    std::optional<DateTime> nextStart, nextNow;
};
std::optional<TournamentList> ReadTournamentList(std::string_view answer);

enum class SortKey { Kills, TimePlayed, Points };
std::string_view SortKeyName(SortKey key);  ///< "ttlKills", "ttlTimePlayed", "points"
SortKey SortKeyOfTab(int tab);

struct RankingRow {
    std::string name;
    int rank = 0;
    std::string value;  ///< as shown
};
/// The top rows, and last of all the player's own. `stats` missing is `noRanking`.
struct Ranking {
    bool noRanking = false;
    std::vector<RankingRow> rows;
};
std::optional<Ranking> ReadRanking(std::string_view answer, SortKey key);

/// A name longer than 17 characters shows its first 14 and "...". Counts characters, not bytes.
std::string ShortName(std::string_view name);

}  // namespace korvane
