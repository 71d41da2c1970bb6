/*
 * Tests the functions that turn the tournament service's text into values, and values into the
 * text on the screen. They are called directly with literals, so no game is started. The readers
 * of criteria, dates and rankings give an empty result for text they cannot accept, while
 * ReadReward gives no ranks and an amount of 0. Most cases stand in tables, where a new one needs
 * only a new row.
 */
#include <gmock/gmock.h>

#include "online/tournament/TournamentData.h"

namespace korvane {
namespace {

using namespace std::chrono;

TEST(TournamentData, CriteriaAndRewardsReadAsTheServerWritesThem) {
    // Two numbers are the ranks to show and the ranks to reward. With exactly three, the last
    // replaces the first, so "5,3,20" shows 20 and rewards 3; with four, the first two count
    // again. A single number, a letter or a negative number is refused.
    const struct {
        const char* text;
        std::optional<Criteria> read;
    } criteria[] = {{"10,3", Criteria{10, 3}}, {"5,3,20", Criteria{20, 3}}, {"5,3,20,7", Criteria{5, 3}},
                    {"7", std::nullopt},       {"a,3", std::nullopt},       {"5,-3", std::nullopt}};
    for (const auto& c : criteria) {
        const auto read = ReadCriteria(c.text);
        ASSERT_EQ(read.has_value(), c.read.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(std::pair(read->toShow, read->toReward), std::pair(c.read->toShow, c.read->toReward));
        }
    }

    // A list with commas gives an amount for each rank and leaves the single amount at 0. Without
    // commas, a lone number or the one after the first equals sign is the single amount. One bad
    // item drops the whole list, as "500,x" shows.
    const struct {
        const char* text;
        std::vector<int> byRank;
        int single;
    } rewards[] = {{"500,300,100", {500, 300, 100}, 0},
                   {"250", {}, 250},
                   {"Medals=250", {}, 250},
                   {"a=250=b", {}, 250},
                   {"Medals only", {}, 0},
                   {"500,x", {}, 0}};
    for (const auto& c : rewards) {
        const Reward read = ReadReward(c.text);
        EXPECT_EQ(read.byRank, c.byRank) << c.text;
        EXPECT_EQ(read.single, c.single) << c.text;
    }
}

TEST(TournamentData, DatesAndDurationsAreWrittenInFull) {
    // A fraction of a second is accepted and dropped, whatever its length.
    EXPECT_EQ(GetDateTimeFromString("2017-06-01 18:30:05.0"), GetDateTimeFromString("2017-06-01 18:30:05"));
    EXPECT_EQ(Calendar::Format(*GetDateTimeFromString("2017-06-01 18:30:05.25"), "%Y-%m-%dT%H:%M:%S"),
              "2017-06-01T18:30:05");
    // Both parts are required and have to exist: 30 February and hour 24 are refused, not carried
    // over to the next day.
    for (const char* broken : {"2017-06-01", "2017-02-30 10:00:00", "2017-06-01 24:00:00", "x-y-z a:b:c", ""}) {
        EXPECT_FALSE(GetDateTimeFromString(broken)) << broken;
    }
    // Written as days, hours, minutes and seconds. A time already past shows as zero, and days may
    // take three digits.
    EXPECT_EQ(AddTimeAndReturnString(days(1) + hours(2) + minutes(3) + seconds(4)), "01:02:03:04");
    EXPECT_EQ(AddTimeAndReturnString(-seconds(1)), "00:00:00:00");
    EXPECT_EQ(AddTimeAndReturnString(days(120)), "120:00:00:00");
    const std::pair<long long, const char*> durations[] = {
        {3600, "01:00:00"}, {0, "00:00:00"}, {360000, "100:00:00"}, {3723, "01:02:03"}};
    for (const auto& [seconds, text] : durations) EXPECT_EQ(SecondsToTimeFormat(seconds), text);
    // The fraction is cut off, not rounded, or this would give 1235.
    EXPECT_EQ(GetRightPoints("1234.75"), "1234");
    EXPECT_EQ(RulesText("Play hard_Win big"), "Play hard\nWin big");
}

TEST(TournamentData, RankingsKeepTheirOrderAndRefuseBrokenRows) {
    const std::string answer =
        R"({"stats":[{"user_name":"Nadia","rank":1,"total_kills":412,"total_time_played":3723,"points":1234.75},)"
        R"({"user_name":"Ali","rank":9,"total_kills":5,"total_time_played":60,"points":12}]})";
    // The key chooses both the field and its form: kills as they are, 3723 seconds as a clock
    // time, and points without their fraction. The second row keeps rank 9, so ranks come from the
    // answer and not from the position.
    const auto kills = ReadRanking(answer, SortKey::Kills);
    ASSERT_TRUE(kills);
    ASSERT_EQ(kills->rows.size(), 2u);
    EXPECT_EQ(kills->rows[0].value, "412");
    EXPECT_EQ(kills->rows[1].rank, 9);
    EXPECT_EQ(ReadRanking(answer, SortKey::TimePlayed)->rows[0].value, "01:02:03");
    EXPECT_EQ(ReadRanking(answer, SortKey::Points)->rows[0].value, "1234");
    // An object without stats means that there is no ranking yet, which is not a failure. Stats of
    // the wrong type, or one bad row, make the whole answer unreadable.
    EXPECT_TRUE(ReadRanking(R"({"message":"none"})", SortKey::Kills)->noRanking);
    for (const char* broken : {R"({"stats":[{"user_name":"A","rank":0,"total_kills":1}]})",
                               R"({"stats":[{"user_name":7,"rank":1,"total_kills":1}]})",
                               R"({"stats":[{"user_name":"A","rank":1.5,"total_kills":1}]})",
                               R"({"stats":[{"user_name":"A","rank":1,"total_kills":"many"}]})", R"({"stats":{}})",
                               "[]", "", R"({"stats":[)"}) {
        EXPECT_FALSE(ReadRanking(broken, SortKey::Kills)) << broken;
    }
}

TEST(TournamentData, LongNamesAreShortenedByCharacters) {
    // Up to 17 characters stay whole. From 18 on, the first 14 are kept and three dots added,
    // which makes 17 again. The Arabic name has 19 characters but more bytes, and a cut by bytes
    // would fall elsewhere, possibly inside a letter.
    EXPECT_EQ(ShortName("Seventeen letters"), "Seventeen letters");
    EXPECT_EQ(ShortName("Eighteen letters!!"), "Eighteen lette...");
    EXPECT_EQ(ShortName("كريم كريم كريم كريم"), "كريم كريم كريم...");
}

}  // namespace
}  // namespace korvane
