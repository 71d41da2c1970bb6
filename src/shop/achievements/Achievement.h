#pragma once

#include <string>

#include "shop/achievements/AchievementTypes.h"

namespace korvane {

/// One tier of a feat: open, then completed, then claimed. Only the claim is saved; the rest follows from the counters.
class Achievement {
public:
    /// A tier that `currentValue` already reaches is completed silently.
    Achievement(AchievementTypes type, int fileReward, int condition, int currentValue);

    /// Completes the tier, and tells analytics, the first time that `value` reaches its condition.
    void UpdateList(int value);
    void UpdateProgress(int currentValue);
    /// Puts `text` into the current language.
    void UpdateText();
    /// Marks the tier as claimed, once. The caller pays `reward`, and saves the medals and the mark together.
    void Claim();

    bool IsClaimable() const { return completed && !claimed; }

    AchievementTypes type;
    int condition;
    int reward;  ///< medals
    std::string id;
    std::string text;
    bool completed;
    bool claimed;
    float progress = 0;  ///< the current value over the condition; it goes on past 1
};

}  // namespace korvane
