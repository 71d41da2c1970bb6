/*
 * Keeps the state of one achievement tier and words its title. The constructor rebuilds completion
 * from the current counter and the claim from storage; after that UpdateList completes the tier
 * and Claim marks it, each at most once.
 */
#include "shop/achievements/Achievement.h"

#include "online/analytics/AnalyticsManager.h"
#include "platform/storage/Pref.h"
#include "state/Translate.h"

namespace korvane {
namespace {

/// Applied in single precision, which makes 25 pay 16 medals and 100 pay 61.
constexpr float kMedalsPerRewardPoint = 0.6f;

// The key ends in the tier's id, which is built from the list's own reward, the type's name and
// the condition. Changing any of these makes a claimed tier look unclaimed.
const PrefFamily<int, std::string> kClaimed{"ACHIEVEMENT_CLAIMED_"};

std::string Describe(AchievementTypes type, int condition) {
    for (const GunFeat& feat : kGunFeats) {
        if (feat.type == type) return fmt::format("{} [{}] {}", feat.label, condition, Translate("Kills"));
    }
    for (const DistanceFeat& feat : kDistanceFeats) {
        if (feat.type == type)
            return fmt::format("{} {}({})", Translate("Distance Shot"), feat.metres, Translate("meters"));
    }
    using enum AchievementTypes;
    switch (type) {
        case k_mission: return fmt::format("{} {}", Translate("Clear Mission"), condition);
        case k_totalHeadKills: return fmt::format("{} {}", condition, Translate("HeadShots"));
        case k_totalTimePlayed:
            return fmt::format("{} {}({})", Translate("Loyalty Bonus"), condition, Translate("minutes"));
        // Total kills end up here, and so would any new type that has no case or table entry.
        default: return fmt::format("{} {} {}", Translate("Kill"), condition, Translate("Enemies"));
    }
}

}  // namespace

// claimed is looked up by id, so id must stay declared before it in the class: members are
// initialised in the order of their declaration.
Achievement::Achievement(AchievementTypes type, int fileReward, int condition, int currentValue)
    : type(type),
      condition(condition),
      reward(CeilToInt(static_cast<float>(fileReward) * kMedalsPerRewardPoint)),
      id(fmt::format("{}_{}_{}", fileReward, NameOf(type), condition)),
      completed(currentValue >= condition),
      claimed(kClaimed(id).Get() == 1) {
    UpdateText();
    UpdateProgress(currentValue);
}

void Achievement::UpdateList(int value) {
    if (completed || value < condition) return;
    completed = true;
    AnalyticsManager::GetInstance().AchievementUnlocked(text);
}

void Achievement::UpdateProgress(int currentValue) {
    // A condition of zero counts as fully reached, which avoids dividing by zero.
    progress = condition > 0 ? static_cast<float>(currentValue) / static_cast<float>(condition) : 1;
}

void Achievement::UpdateText() { text = Describe(type, condition); }

void Achievement::Claim() {
    if (claimed) return;
    claimed = true;
    kClaimed(id).Set(1);
    AnalyticsManager::GetInstance().AchievementClaimed(text);
}

}  // namespace korvane
