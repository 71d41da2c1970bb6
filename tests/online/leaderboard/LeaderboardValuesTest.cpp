/*
 * Checks how leaderboard values become shown text and how a whole answer becomes a page. ShowValue
 * and TopDistance are tested with plain values, while ReadLeaderboard takes the JSON text and the
 * name of the field to show. It gives either a page, with its rows and the player's own entry, or
 * nothing at all. The tests that look at the player's own name first store one in
 * kTournamentUserName, which can take the place of the name in the answer.
 */
#include <gmock/gmock.h>

#include "online/leaderboard/LeaderboardValues.h"
#include "state/Prefs.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

TEST(LeaderboardValues, EachStatisticIsShownByItsRule) {
    // No text means that the value cannot be shown. Hours do not wrap into days, so 360000 seconds
    // are 100 hours. Accuracy stops at 100%, points at 99999, and negative kills become 0. The
    // longest shot is scaled so that the top distance gives 400: 125 of 250 gives 200, and text
    // counts as the top.
    const struct {
        Json value;
        Statistic statistic;
        int top;
        std::optional<std::string> shown;
    } cases[] = {
        {3725, Statistic::TimePlayed, 0, "01:02:05"},
        {360000, Statistic::TimePlayed, 0, "100:00:00"},
        {"lots", Statistic::TimePlayed, 0, std::nullopt},
        {87.456, Statistic::Accuracy, 0, "87.46%"},
        {123, Statistic::Accuracy, 0, "100%"},
        {0.125, Statistic::Accuracy, 0, "0.12%"},  // halves to even
        {"high", Statistic::Accuracy, 0, std::nullopt},
        {123456, Statistic::Points, 0, "99999"},
        {-5, Statistic::Kills, 0, "0"},
        {12.5, Statistic::Headshots, 0, "12.5"},
        {250, Statistic::LongestShot, 250, "400"},
        {125, Statistic::LongestShot, 250, "200"},
        {"far", Statistic::LongestShot, 250, "400"},
        {125, Statistic::LongestShot, 0, "0"},  // nothing to scale against
        {Json::object(), Statistic::Kills, 0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ShowValue(c.value, c.statistic, c.top), c.shown) << c.value.dump();
    // The first number in list order counts, here 300, although 900 follows. The text before it is
    // skipped, and an empty list falls back to 500000.
    EXPECT_EQ(TopDistance(Json::parse(R"([{"d":"x"},{"d":300},{"d":900}])"), "d"), 300);
    EXPECT_EQ(TopDistance(Json::array(), "d"), 500000);
}

class LeaderboardAnswers : public EngineTest {};

TEST_F(LeaderboardAnswers, RowsAreSortedCutAndNamedAsShown) {
    Json rows = Json::array();
    // The rows go in with the worst rank first, so rank 1 can only come out in front if the reader
    // sorts them. Sorting also has to come before the cut to 100 rows, or the best ranks would be
    // lost.
    for (int rank = 150; rank >= 1; --rank) {
        rows.push_back({{"rank", rank}, {"userName", fmt::format("id{}*Player {}", rank, rank)}, {"totalKills", rank}});
    }
    rows.push_back({{"rank", 151}, {"userName", "12345678"}, {"totalKills", 1}});
    const Json answer = {
        {"returnData",
         {{"user", {{"rank", 151}, {"userName", "12345678"}, {"totalKills", 1}}}, {"userRankings", rows}}}};
    kTournamentUserName.Set("Ali");
    const auto read = ReadLeaderboard(answer.dump(), "totalKills");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->rows.size(), 100u);
    EXPECT_EQ(read->rows.front().rank, "1");
    EXPECT_EQ(read->rows.front().name, "Player 1");
    EXPECT_EQ(read->rows.back().rank, "100");
    // The player is 151st and so outside the 100 rows, but name and rank are still given, since
    // they come from the separate user entry. The stored name replaces the bare number.
    EXPECT_EQ(read->player->name, "Ali");
    EXPECT_EQ(read->playerRank, 151);
    EXPECT_EQ(ShownName("a1b2*Sniper King*x"), "Sniper King");
}

TEST_F(LeaderboardAnswers, AShortOwnNameIsCountedInLetters) {
    kTournamentUserName.Set("Ali");
    // The rankings are empty here, so the name can only come from the user entry. An own name of
    // five letters gives way to the stored one, while the eleven characters of "Sniper King" stay.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"\u0639\u0644\u064a\u0627\u0621", "Ali"},  // five letters, ten bytes
        {"Sniper King", "Sniper King"},
        {"123456789xyz", "Ali"},
    };
    for (const auto& c : cases) {
        const Json answer = {
            {"returnData",
             {{"user", {{"rank", 4}, {"userName", c.name}, {"points", 1}}}, {"userRankings", Json::array()}}}};
        const auto read = ReadLeaderboard(answer.dump(), "points");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->player->name, c.shown) << c.name;
    }
}

TEST_F(LeaderboardAnswers, ABrokenEntryMakesTheWholeAnswerUnusable) {
    // Each answer has one thing wrong: a missing list, a rank that is text, zero or a fraction, a
    // name that is a number, a missing value, or no JSON. A bad row is not skipped; it costs the
    // whole page.
    for (const char* broken : {
             R"({"returnData":{}})",
             R"({"returnData":{"user":{"rank":1,"userName":"a","points":1}}})",
             R"({"returnData":{"userRankings":[{"rank":"1","userName":"a","points":1}]}})",
             R"({"returnData":{"userRankings":[{"rank":0,"userName":"a","points":1}]}})",
             R"({"returnData":{"userRankings":[{"rank":1,"userName":5,"points":1}]}})",
             R"({"returnData":{"userRankings":[{"rank":1,"userName":"a"}]}})",
             R"({"returnData":{"user":{"rank":1.5,"userName":"a","points":1},"userRankings":[]}})",
             "not json",
         }) {
        EXPECT_FALSE(ReadLeaderboard(broken, "points")) << broken;
    }
    // An empty list is a valid answer, and the user entry may be left out.
    EXPECT_TRUE(ReadLeaderboard(R"({"returnData":{"userRankings":[]}})", "points"));
}

}  // namespace
}  // namespace korvane
