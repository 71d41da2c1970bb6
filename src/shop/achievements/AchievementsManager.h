#pragma once

#include <map>

#include "platform/core/Json.h"
#include "platform/core/List.h"
#include "shop/achievements/Achievement.h"

namespace korvane {

/// Counts the player's lifetime feats and completes their tiers. The counters live in the preferences, and reach the
/// disk with the next save.
class AchievementsManager {
public:
    static AchievementsManager& GetInstance();

    void UpdateTotalKills() { Count(AchievementTypes::k_totalKills); }
    void UpdateHeadKills() { Count(AchievementTypes::k_totalHeadKills); }
    /// A kill with the gun in the player's hands.
    void UpdateWeaponKills();
    void UpdateLongestDistanceShot(float distance);
    /// Adds seconds of play, in memory only; `UpdateTimeAchievement` checks and stores them.
    void UpdateTime(float deltaTime) { totalTimePlayed += deltaTime; }
    void UpdateTimeAchievement();
    void UpdateMissions(int num) { UpdateAchievements(AchievementTypes::k_mission, num); }
    void UpdateAchievements(AchievementTypes type, int value);

    /// Completed tiers less claimed ones.
    int GetUnclaimedAchievements() const;
    int GetUnclaimedMedals() const;
    /// A count, or whole minutes of play.
    int GetAchievementProgressCurrentValue(AchievementTypes type) const;

    /// Replaces the tiers with those of a tier list. A malformed or repeated type is logged and ends the list there.
    void LoadAchievements(const Json& achievementsData);

    /// Each type's tiers, in the order of the tier list.
    std::map<AchievementTypes, List<Achievement>> allAchievements;

private:
    void Count(AchievementTypes type);
    void LoadType(const Json& entry);

    bool loaded = false;
    float totalTimePlayed = 0;
};

}  // namespace korvane
