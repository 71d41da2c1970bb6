#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Global.h"
#include "state/Identifiers.h"

namespace korvane {

/// One line of the global leaderboard, its score already written as the board shows it.
struct LeaderboardRow {
    std::string rank, name, score;
};

/// The best players of one statistic, best first, and the player's own line when the board knows it.
struct LeaderboardPage {
    std::vector<LeaderboardRow> rows;
    std::optional<LeaderboardRow> player;
    bool failed = false;   ///< the board could not be reached
    bool offline = false;  ///< no board server is set, so nothing was asked
};

/// What the in-mission screen asks of advertising, the rating prompt and the leaderboard. app/Wiring.cpp fills these
/// in; a mission plays the same without any of them.
struct ScreenPorts {
    std::function<void()> hideBanners = [] {};
    std::function<void()> showBanners = [] {};
    std::function<void()> showPauseAd = [] {};
    std::function<void()> showWinAd = [] {};
    std::function<bool()> isRewardedAvailable = [] { return false; };
    std::function<void(int percent)> showHealthVideo = [](int) {};
    /// Told in every frame of a countdown whether it is short enough to offer more.
    std::function<void(bool)> offerMoreTime = [](bool) {};
    std::function<void()> hideRewardPopup = [] {};

    /// Whether the success that is about to be counted brings up the rating prompt.
    std::function<bool()> ratingIsDue = [] { return false; };
    std::function<void()> countSuccessAndAskForRating = [] {};

    std::function<void()> uploadStatistics = [] {};
    /// Asks the global leaderboard for one statistic ("points", "totalTimePlayed", "accuracy", "longestShotDistance",
    /// "totalHeadKills" or "totalKills") of one mode. `done` is called once, on the frame loop.
    std::function<void(GameMode, std::string_view flag, std::function<void(LeaderboardPage)> done)> fetchLeaderboard =
        [](GameMode, std::string_view, const std::function<void(LeaderboardPage)>& done) { done({}); };
};

inline Global<ScreenPorts> screenPorts;

}  // namespace korvane
