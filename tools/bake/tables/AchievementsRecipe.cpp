/*
 * Turns the achievements table into a property list with one entry for each achievement type. A
 * type maps conditions to rewards, and its baked entry keeps them as two lists of text that belong
 * together by position.
 */
#include "bake/core/Recipe.h"
#include "bake/tables/TableFile.h"
#include "platform/core/Strings.h"
#include "shop/achievements/AchievementTypes.h"

namespace korvane::bake {
namespace {

Json TypeEntry(const Node::Entry& type) {
    Json rewards = Json::array();
    Json conditions = Json::array();
    int previous = 0;
    for (const auto& [condition, reward] : type.value.Entries()) {
        const int threshold = ParseInt(condition).value_or(0);
        // A key that is no number counts as 0, so it fails here along with zero, negatives and
        // keys out of order. Keys 5, 20, 10 fail at 10.
        if (threshold <= previous) reward.Fail("conditions are whole numbers that rise from 1");
        previous = threshold;
        conditions.push_back(std::to_string(threshold));
        rewards.push_back(IntText(reward));
    }
    return {{"type", NameOf(KeyAs<AchievementTypes>(type))}, {"rewards", rewards}, {"conditions", conditions}};
}

void BakeAchievements(Job& job) {
    const Node table = job.Load("tables/achievements.yaml");
    Json types = Json::array();
    for (const Node::Entry& type : table.Entries()) types.push_back(TypeEntry(type));
    WriteTable(job, "Achievements", {{"Achievements", {{"AllAchievements", types}}}});
}

KORVANE_RECIPE({.name = "achievements",
                .code = {"tools/bake/tables", "src/shop/achievements/AchievementTypes.h"},
                .run = BakeAchievements});

}  // namespace
}  // namespace korvane::bake
