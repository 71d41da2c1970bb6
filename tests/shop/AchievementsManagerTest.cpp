/*
 * Tests how achievement tiers are loaded, advanced, paid and remembered. A test feeds the manager
 * a small list of its own, reports kills, shots or time to it, and compares its totals with the
 * log and the stored preferences. Quitting and loading the same list again shows what is kept
 * between runs. The last test reads the list that comes with the game instead.
 */
#include "shop/achievements/AchievementsManager.h"

#include "state/GameState.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

using enum AchievementTypes;

class AchievementModel : public DriveTest {
protected:
    // Wraps a bare JSON array of tiers in the two outer keys the loader reads. The game is started
    // first, so the list goes into the manager of the current run.
    AchievementsManager& WithTiers(std::string_view types) {
        Game();
        AchievementsManager& manager = AchievementsManager::GetInstance();
        manager.LoadAchievements({{"Achievements", {{"AllAchievements", Json::parse(types)}}}});
        return manager;
    }

    // Counts unlock messages in the log of the current run; the count is back to 0 after a
    // restart.
    int64_t Unlocks() {
        return std::ranges::count_if(Logged(), [](const auto& line) { return Contains(line, "AchievementUnlocked"); });
    }
};

TEST_F(AchievementModel, RewardsAreScaledInSinglePrecision) {
    Game();
    // Sixty percent, rounded up after a float product. 25 * 0.6f lands just above 15 and pays 16,
    // and 100 pays 61, while 10 and 20 come out at exactly 6 and 12. The same sum in doubles would
    // pay 15 and 60.
    for (const auto& [inFile, paid] : {std::pair(10, 6), {20, 12}, {25, 16}, {45, 28}, {100, 61}, {200, 121}}) {
        EXPECT_EQ(Achievement(k_totalKills, inFile, 1, 0).reward, paid);
    }
}

TEST_F(AchievementModel, ATierCompletesOnceAndItsClaimOutlivesARestart) {
    const char* tiers = R"([{"type": "k_totalKills", "rewards": ["100", "10", "10"], "conditions": ["2", "3", "50"]}])";
    AchievementsManager& manager = WithTiers(tiers);
    // Four kills pass the conditions 2 and 3 but not 50, so two tiers unlock, once each, for 61 +
    // 6 = 67 medals. Progress stops at the tier's own condition, which is why the first one reads
    // 2 and not 4.
    for (int kill = 0; kill < 4; ++kill) manager.UpdateTotalKills();
    EXPECT_EQ(Unlocks(), 2);
    EXPECT_EQ(manager.GetUnclaimedMedals(), 67);
    Achievement& first = manager.allAchievements[k_totalKills][0];
    EXPECT_EQ(first.text, "Kill 2 Enemies");
    EXPECT_EQ(first.progress, 2);
    first.Claim();
    // The second claim must change nothing; one completed tier is still unclaimed afterwards.
    first.Claim();
    EXPECT_EQ(manager.GetUnclaimedAchievements(), 1);

    Quit();
    AchievementsManager& restarted = WithTiers(tiers);
    // Tiers completed in an earlier run are not announced again, and only the 6 medals of the
    // unclaimed one are still owed.
    EXPECT_EQ(Unlocks(), 0);
    EXPECT_EQ(restarted.GetUnclaimedMedals(), 6);
    // The key is built from the reward as written in the list (100, not the 61 paid), the type and
    // the condition. Changing either number in the list therefore makes a claimed tier look
    // unclaimed.
    EXPECT_EQ(Value("pref ACHIEVEMENT_CLAIMED_100_k_totalKills_2"), 1);
}

TEST_F(AchievementModel, FeatsFeedTheirOwnCounters) {
    AchievementsManager& manager = WithTiers("[]");
    // A shot counts for every distance it reaches, the bound included: 29.9 counts for none, 75
    // for 30 and 70, and 110 for all four.
    for (const float distance : {29.9f, 75.f, 110.f}) manager.UpdateLongestDistanceShot(distance);
    for (const AllGuns gun : {AllGuns::Shotgun_1, AllGuns::M1911S}) {
        GameState::GetInstance().currentWeapon = gun;
        manager.UpdateWeaponKills();
    }
    // 119.5 s is stored as it is but shown as 1, the whole minutes only. A null in the table below
    // means that nothing was stored: a kill with M1911S does not count for M1911.
    manager.UpdateTime(119.5f);
    manager.UpdateTimeAchievement();
    EXPECT_EQ(manager.GetAchievementProgressCurrentValue(k_totalTimePlayed), 1);
    const std::pair<const char*, Json> counters[] = {{"k_longest_30", 2},
                                                     {"k_longest_70", 2},
                                                     {"k_longest_80", 1},
                                                     {"k_longest_110", 1},
                                                     {"weaponSWAT_ShotgunKills", 1},
                                                     {"weaponM1911Kills", nullptr},
                                                     {"totalTimePlayed", 119.5}};
    for (const auto& [name, value] : counters)
        EXPECT_EQ(Value(std::string("pref ACHIEVEMENT_DB_") + name), value) << name;
}

TEST_F(AchievementModel, LoadingStopsAtABadType) {
    for (const char* bad : {R"("type": "k_mission", "rewards": [], "conditions": [])",
                            R"("type": "k_totalKills", "rewards": ["1"], "conditions": [])",
                            R"("type": "k_totalKills", "rewards": ["x"], "conditions": ["1"])"}) {
        // Doubled braces print as single ones, so the last group puts the bad entry in an object
        // of its own after a good one. The good tier must survive, even when the bad entry has the
        // same type.
        const auto& manager =
            WithTiers(fmt::format(R"([{{"type": "k_mission", "rewards": ["1"], "conditions": ["1"]}}, {{{}}}])", bad));
        ASSERT_EQ(manager.allAchievements.size(), 1u) << bad;
        EXPECT_EQ(manager.allAchievements.at(k_mission).Count(), 1);
    }
}

TEST_F(AchievementModel, TheShippedListCoversEveryTypeAndCanBeFinished) {
    Game();
    const auto& all = AchievementsManager::GetInstance().allAchievements;
    EXPECT_EQ(all.size(), EnumEntries<AchievementTypes>().size());
    // Looks at the last tier alone, which covers the others as long as conditions rise along the
    // list.
    EXPECT_LE(all.at(k_mission).back().condition, 26) << "progress is not recorded beyond that mission";
}

}  // namespace
}  // namespace korvane
