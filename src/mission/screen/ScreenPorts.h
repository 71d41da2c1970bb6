#pragma once

#include <functional>

#include "platform/core/Global.h"
#include "state/Identifiers.h"

namespace korvane {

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
    std::function<void(GameMode)> showLeaderboardOf = [](GameMode) {};
};

inline Global<ScreenPorts> screenPorts;

}  // namespace korvane
