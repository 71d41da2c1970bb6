#pragma once

#include <optional>

namespace korvane {

/// Follows the current mission's rule for winning, and the one step that some missions take on the way there.
class WinRules {
public:
    /// Every frame of play. Once, when the mission is won, it answers the seconds until the result screen.
    std::optional<float> CheckMissionEndStatus();

private:
    bool won = false;
    bool sideStepTaken = false;
};

}  // namespace korvane
