#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace korvane {

// How the global leaderboard shows what its server answers. A value that breaks its statistic's form is none, and
// the screen shows its error.

enum class Statistic { Points, TimePlayed, Accuracy, LongestShot, Headshots, Kills };

struct StatisticTab {
    Statistic statistic;
    const char* flag;   ///< the key that the server ranks by and answers with
    const char* title;  ///< an English term
};

/// By tab number, 0 to 5.
const StatisticTab& TabOf(int tab);
const StatisticTab& TabOf(std::string_view flag);

/// The first integer distance of the rows, which scales the others so that the top one shows 400; 500000 without rows.
int TopDistance(const Json& rows, std::string_view flag);
std::optional<std::string> ShowValue(const Json& value, Statistic statistic, int topDistance);

struct LeaderboardLine {
    std::string rank, name, value;  ///< as shown
};

/// A ranking as the screens show it: the rows by rank, at most 100, and the player's own line when the server knows it.
struct LeaderboardAnswer {
    std::vector<LeaderboardLine> rows;
    std::optional<LeaderboardLine> player;
    int playerRank = 0;
    /// The player's name as the server had it, and what is shown for it, when that was the tournament name.
    std::string usedName, changedName;
};
inline constexpr int kMostLeaderboardRows = 100;
/// None for an answer that is not a whole ranking of `flag`.
std::optional<LeaderboardAnswer> ReadLeaderboard(std::string_view answer, std::string_view flag);

/// The text after the first "*", up to any next one; the name itself without one.
std::string ShownName(std::string_view name);
/// Who the player is to the leaderboard: the device and the typed name, or the stored name as it is.
std::string PlayerIdentity();

}  // namespace korvane
