/*
 * Follows a mission's figures from rating through the roll-up into totals, scores, achievements,
 * tournament reports and saved preferences. Play fills in the current mission's counters, and a
 * roll-up then adds them to the totals of the current mode. Begin has to run first, since it loads
 * the scene that holds the manager. Kill points and medals arrive over time, so those tests read
 * the values both before and after a wait.
 */
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Statistics : public DriveTest {
protected:
    GameStatisticsManager& Begin() {
        Drive("load test/Managers");
        return *GameStatisticsManager::Instance();
    }

    static void Play(GameStatisticsManager& stats, const MissionFigures& mission) {
        stats.killsCurrentLevel = mission.kills;
        stats.headKillsCurrentLevel = mission.headKills;
        stats.shotsFiredCurrentLevel = mission.shotsFired;
        stats.shotsHitEnemyCurrentLevel = mission.shotsHit;
        stats.longestShotDistanceCurrentLevel = mission.longestShot;
        stats.totalTimePlayedCurrentLevel = mission.seconds;
    }

    // The tests hand this object to Connect along with each handler.
    Referable listener;
};

// Ties go down in both cases marked as exact, 2.5 to 2 and 0.5 to 0, as rounding half to even
// would give. A change to rounding half up would add a star there.
TEST(Stars, WeighHeadShotsAccuracyDistanceAndSpeed) {
    const struct {
        MissionFigures mission;
        int stars;
    } cases[] = {
        {{10, 5, 50, 40, 60, 200}, 2}, {{4, 4, 8, 8, 0, 100}, 2},  // exactly 2.5
        {{0, 0, 0, 0, 0, 0}, 0},                                   // exactly 0.5
        {{0, 0, 0, 0, 900, 1}, 1},                                 // distance and speed are capped
        {{4, 4, 8, 40, 30, 120}, 3},                               // pellets hit more often than shots are fired
    };
    for (const auto& c : cases) EXPECT_EQ(RateMission(c.mission, 120).Stars(), c.stars) << &c - cases;
    // 40 of 57 is 70.18 percent, which gives 70.
    EXPECT_EQ(AccuracyPercent(40, 57), 70);
}

TEST_F(Statistics, OnlyTheFirstRunGrantsGoods) {
    Drive("boot\nwait 1");
    const std::pair<const char*, int> goods[] = {
        {"StatstotalCash", 350}, {"StatstotalMedals", 7}, {"Grenades", 3}, {"HasArmor", 1}, {"autofire", 1}};
    for (const auto& [key, amount] : goods) EXPECT_EQ(Value(std::string("pref ") + key), amount) << key;

    // Both goods are lowered before the restart, so a second grant would show: the cash must stay
    // at 350 - 300 = 50 and the grenades at 0.
    Drive("call GameStatisticsManager.IncrementCash -300\npref Grenades 0");
    Quit();
    Drive("boot\nwait 1\nload test/Managers");
    EXPECT_EQ(Value("get GameStatisticsManager.totalCash"), 50);
    EXPECT_EQ(Value("pref Grenades"), 0);
    // The manager from the boot is still there when the scene brings another one; just one may
    // remain.
    EXPECT_EQ(Drive("objects GameStatisticsManager")["objects"].size(), 1u);
}

TEST_F(Statistics, SavingBeforeTheStartLosesNothing) {
    Drive("pref firstTimeLoaded 1\npref StatstotalCash 77\npref StatstotalKillsLegendary 9");
    // The save comes straight after the spawn, before the manager has read its totals. Writing
    // them out at this point would replace the stored 77 and 9.
    Drive("spawn Managers 0 0 0\ncall GameStatisticsManager.SaveStats");
    EXPECT_EQ(Value("pref StatstotalCash"), 77);
    EXPECT_EQ(Value("pref StatstotalKillsLegendary"), 9);
}

TEST_F(Statistics, BalancesAndTotalsStopAtTheLargestNumber) {
    constexpr int kMost = std::numeric_limits<int>::max();
    GameStatisticsManager& stats = Begin();
    // The balance already holds the starting goods, so this addition would overflow without the
    // limit.
    stats.IncrementCash(kMost);
    stats.IncrementMedals(kMost);
    stats.totalKills = 5;
    // 1e30 is far beyond the range of int, so distance and time must be limited before they are
    // converted.
    Play(stats, {.kills = kMost, .longestShot = 1e30f, .seconds = 1e30f});
    stats.UpdateCurrentLevelStatsToTotalStats();
    for (const int value : {stats.totalCash, stats.totalMedals, stats.totalKills, stats.longestShotDistance}) {
        EXPECT_EQ(value, kMost);
    }
}

TEST_F(Statistics, TheRollUpFeedsItsOwnModeAndPostsHeroicScores) {
    std::vector<std::pair<int, int64_t>> scores;
    std::vector<int> achievements;
    GameStatisticsManager::leaderboardScored.Connect(listener,
                                                     [&](int id, int64_t score) { scores.emplace_back(id, score); });
    GameStatisticsManager::achievementReached.Connect(listener, [&](int id, double) { achievements.push_back(id); });
    GameStatisticsManager& stats = Begin();
    Play(stats, {150, 50, 57, 40, 87.9f, 2.5f});
    stats.UpdateCurrentLevelStatsToTotalStats();
    EXPECT_THAT(achievements, ElementsAre(0, 1, 3));

    // Drops the scores of the Heroic mission, so that the list below shows what is posted from
    // here on.
    scores.clear();
    stats.LoadStats();
    GameState::GetInstance().currentGameMode = GameMode::Legendary;
    Play(stats, {3, 1, 10, 5, 95, 60});
    stats.UpdateCurrentLevelStatsToTotalStats();
    // The scores still hold the Heroic figures and nothing of the Legendary mission: 2.5 seconds
    // as 2500, 70 percent as 7000, and 87.9 cut to 87.
    EXPECT_THAT(scores, ElementsAre(Pair(1, 2500), Pair(2, 7000), Pair(3, 87), Pair(4, 50), Pair(5, 150)));
    Quit();
    EXPECT_EQ(Value("pref StatstotalKills"), 150);
    EXPECT_EQ(Value("pref StatstotalKillsLegendary"), 3);
    EXPECT_EQ(Value("pref StatslongestShotDistanceLegendary"), 95);
}

TEST_F(Statistics, KillPointsCountUpAndWaitForTheirPopup) {
    GameStatisticsManager& stats = Begin();
    const auto shown = [&] { return Value("get 'Kill points/Amount:Label.text'"); };
    // The 30 has to wait while the popup shows the 25, but the head shot has a popup of its own.
    // That makes 25 + 50 = 75 at once, and the 30 is counted only when its turn comes.
    stats.GiveKillPoints(25, false);
    stats.GiveKillPoints(30, false);
    stats.GiveKillPoints(50, true);
    EXPECT_EQ(shown(), "+0");
    EXPECT_EQ(stats.killPointsCurrentLevel, 75);
    Drive("wait 1.1");
    EXPECT_EQ(shown(), "+25");
    EXPECT_EQ(stats.killPointsCurrentLevel, 75);

    // The waiting points outlive a change of scene, and the saved total reaches 25 + 50 + 30 =
    // 105.
    Drive("load test/Managers\nwait 2");
    EXPECT_EQ(shown(), "+30");
    EXPECT_FALSE(stats.killPointsObj->IsActive() || stats.killPointsHeadObj->IsActive());
    EXPECT_NEAR(Value("pref StatstotalKillPoints").get<float>(), 105, 0.01);
}

TEST_F(Statistics, MedalTransfersQueueAndAreSaved) {
    Begin().AddMedals(10);
    Drive("call GameStatisticsManager.AddMedals 5\nwait 0.1");
    // A new player starts with 7 medals, so less than 17 means that even the first transfer is
    // still under way; both together end at 7 + 10 + 5 = 22.
    EXPECT_LT(Value("get GameStatisticsManager.totalMedals"), 17);
    Drive("wait 1");
    EXPECT_EQ(Value("pref StatstotalMedals"), 22);
}

TEST_F(Statistics, OnlyEndlessMissionsCountForAJoinedTournament) {
    std::vector<TournamentReport> reports;
    GameStatisticsManager::tournamentScored.Connect(listener, [&](const auto& report) { reports.push_back(report); });
    GameStatisticsManager& stats = Begin();
    const auto finish = [&](AllMissions mission, float longestShot, bool won) {
        GameState::GetInstance().currentMission = mission;
        Play(stats, {4, 1, 20, 9, longestShot, 30.9f});
        stats.TournamentSaveStats(won);
    };
    // This mission comes before a tournament is joined and the next is not endless. Neither may be
    // reported, and the 99 would give them away as the longest shot.
    finish(k_City_Endless, 99, true);
    Drive("pref TournamentID cup\npref currentLevel 43");
    finish(k_Office3, 99, true);
    finish(k_City_Endless, 40.7f, true);
    finish(k_City_Endless, 12, false);

    ASSERT_EQ(reports.size(), 2u);
    // The won mission reports level 43 and the lost one 0.
    EXPECT_EQ(std::pair(reports[0].levelNumber, reports[1].levelNumber), std::pair(43, 0));
    const TournamentTotals& totals = reports[1].totals;
    // Seconds are cut for each mission before adding, 30 + 30 = 60, where the sum of 61.8 would
    // give 61. The longest shot is the larger one, 40.7 cut to 40.
    EXPECT_EQ(std::tie(totals.kills, totals.shotsHit, totals.longestShot, totals.seconds), std::tuple(8, 18, 40, 60));
    // The tournament's totals are saved under keys that begin with its ID.
    EXPECT_EQ(Value("pref cupStatstotalShotsFired"), 40);
}

}  // namespace
}  // namespace korvane
