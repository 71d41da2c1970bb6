/*
 * Counts the player's feats in saved preferences and checks them against the tiers from the
 * property list. GetInstance loads the list on first use; after that each event raises its counter
 * and passes the new value to UpdateAchievements, which refreshes all tiers of that type. Missions
 * and playing time don't take their progress from these counters but from the completed missions
 * and totalTimePlayed.
 */
#include "shop/achievements/AchievementsManager.h"

#include "platform/core/Global.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/tables/ReadOrLog.h"

namespace korvane {
namespace {

constexpr const char* kTierList = "Plists/Achievements";
constexpr int kSecondsPerMinute = 60;

const PrefFamily<int, std::string_view> kCounters{"ACHIEVEMENT_DB_"};
// CounterOf would build this same key for k_totalTimePlayed, but as an int. Playing time must
// therefore go through UpdateTimeAchievement and not through Count.
const Pref<float> kSecondsPlayed{"ACHIEVEMENT_DB_totalTimePlayed"};

Global<AchievementsManager> instance;

/// A counter is named after its type, without the "k_" except for the distances.
Pref<int> CounterOf(AchievementTypes type) {
    const std::string_view name = NameOf(type);
    // k_totalKills is saved as ACHIEVEMENT_DB_totalKills, but k_longest_30 as
    // ACHIEVEMENT_DB_k_longest_30.
    return kCounters(name.starts_with("k_longest") ? name : name.substr(2));
}

}  // namespace

AchievementsManager& AchievementsManager::GetInstance() {
    AchievementsManager& manager = *instance;
    if (!manager.loaded) {
        manager.loaded = true;  // first: translating a tier may create the game state, which asks for this manager
        // Has to be read before the tiers are loaded, because LoadType compares the time tiers
        // with it.
        manager.totalTimePlayed = kSecondsPlayed.Get();
        manager.LoadAchievements(LoadPropertyList(kTierList));
    }
    return manager;
}

void AchievementsManager::LoadAchievements(const Json& achievementsData) {
    allAchievements.clear();
    ReadOrLog(kTierList, [&] {
        const Json& achievements = plist::Dictionary(achievementsData, "Achievements");
        // An entry that throws ends the loop: types read before it stay in the map, and those
        // after it are not read.
        for (const Json& entry : plist::Array(achievements, "AllAchievements")) LoadType(entry);
    });
}

void AchievementsManager::LoadType(const Json& entry) {
    const std::string name = plist::Text(entry, "type");
    const auto type = ParseEnum<AchievementTypes>(name);
    if (!type || allAchievements.contains(*type)) throw plist::Error(fmt::format("'{}' is unknown or repeated", name));
    const Json& rewards = plist::Array(entry, "rewards");
    const Json& conditions = plist::Array(entry, "conditions");
    // Each reward needs a condition at the same index. Surplus conditions are ignored.
    if (conditions.size() < rewards.size()) throw plist::Error(fmt::format("'{}' has too few conditions", name));

    List<Achievement> tiers;
    // Read once for all tiers of the type, so those already reached start out completed and aren't
    // announced again.
    const int value = GetAchievementProgressCurrentValue(*type);
    for (size_t i = 0; i < rewards.size(); ++i) {
        tiers.emplace_back(*type, plist::ToInt(rewards[i]), plist::ToInt(conditions[i]), value);
    }
    allAchievements.emplace(*type, std::move(tiers));
}

void AchievementsManager::Count(AchievementTypes type) { UpdateAchievements(type, CounterOf(type).Add(1)); }

void AchievementsManager::UpdateWeaponKills() {
    const AllGuns gun = GameState::GetInstance().currentWeapon;
    Log::Info("Current Weapon Achievement = {}", NameOf(gun));
    for (const GunFeat& feat : kGunFeats) {
        // Only feats in the table are counted here; total kills and headshots are not.
        if (feat.gun == gun) Count(feat.type);
    }
}

void AchievementsManager::UpdateLongestDistanceShot(float distance) {
    for (const DistanceFeat& feat : kDistanceFeats) {
        const bool reached = distance >= static_cast<float>(feat.metres);
        // A shot counts for each distance it reaches: one of 55 metres raises the counters for 30,
        // 40 and 50. The others are raised by 0, and their tiers are left alone.
        const int shots = CounterOf(feat.type).Add(reached ? 1 : 0);
        if (reached) UpdateAchievements(feat.type, shots);
    }
}

void AchievementsManager::UpdateTimeAchievement() {
    constexpr auto type = AchievementTypes::k_totalTimePlayed;
    UpdateAchievements(type, GetAchievementProgressCurrentValue(type));
    // The time is written only here, so seconds added since the last call exist only in memory.
    kSecondsPlayed.Set(totalTimePlayed);
}

void AchievementsManager::UpdateAchievements(AchievementTypes type, int value) {
    const auto tiers = allAchievements.find(type);
    if (tiers == allAchievements.end()) {
        Log::Info("Achievements List With Key [{}] does not exists", NameOf(type));
        return;
    }
    // Progress is taken from the stored value, while completion goes by the value passed in.
    const int currentValue = GetAchievementProgressCurrentValue(type);
    for (Achievement& tier : tiers->second) {
        tier.UpdateProgress(currentValue);
        tier.UpdateList(value);
    }
}

int AchievementsManager::GetUnclaimedAchievements() const {
    int count = 0;
    for (const auto& [type, tiers] : allAchievements) {
        for (const Achievement& tier : tiers) count += tier.completed - tier.claimed;
    }
    return count;
}

int AchievementsManager::GetUnclaimedMedals() const {
    int medals = 0;
    for (const auto& [type, tiers] : allAchievements) {
        // Tiers that are completed but not claimed add their reward in medals, already scaled down
        // from the figure in the list.
        for (const Achievement& tier : tiers) medals += tier.IsClaimable() ? tier.reward : 0;
    }
    return medals;
}

int AchievementsManager::GetAchievementProgressCurrentValue(AchievementTypes type) const {
    switch (type) {
        case AchievementTypes::k_mission: return kMissionsCompleted.Get();
        // Counts whole minutes only: 119 seconds make 1.
        case AchievementTypes::k_totalTimePlayed: return TruncateToInt(totalTimePlayed) / kSecondsPerMinute;
        default: return CounterOf(type).Get();
    }
}

}  // namespace korvane
