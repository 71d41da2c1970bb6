/*
 * Feeds broken server answers to the tournament and leaderboard handlers while the menu is
 * running, and checks that the screens agree with what the plain readers make of the same text.
 * Each answer goes through one function, feed, which hands it to all the handlers, whichever of
 * them it was written for. Extreme answers made by hand come first, then mutations of three good
 * ones. Waits are rare, so many answers arrive on top of each other.
 */
#include <gmock/gmock.h>

#include <random>

#include "online/leaderboard/GetLeaderboardWebService.h"
#include "online/leaderboard/LeaderboardValues.h"
#include "online/tournament/TournamentData.h"
#include "online/tournament/TournamentManager.h"
#include "support/AnswerMutator.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

constexpr const char* kTournamentList =
    R"({"tournamentList":[{"seqid":13,"name":"Jungle Night Cup","detail":"Three days","rules":"Play_Win",)"
    R"("citeria":"10,3,20","reward":"500,300,100","status":true,"endDate":"2027-01-01 07:28:13.0","thumbPath":""}],)"
    R"("currentDate":"2026-12-29 07:14:18.0","crossPromotionEnabled":0,"upcomingTournament":{"tournament":)"
    R"({"startDate":"2027-01-03 07:14:13.0"},"currentDate":"2026-12-29 07:14:18.0"}})";
constexpr const char* kRanking =
    R"({"stats":[{"user_name":"Nadia Storm","rank":1,"total_kills":412,"total_time_played":9300,"points":5311.99},)"
    R"({"user_name":"Viktor_88","rank":2,"total_kills":388,"total_time_played":10100,"points":4960.5},)"
    R"({"user_name":"Ali","rank":2,"total_kills":388,"total_time_played":10100,"points":4960.5}]})";
constexpr const char* kLeaderboard =
    R"({"returnData":{"user":{"points":11800,"userName":"12345678","rank":10},"userRankings":[)"
    R"({"points":96400,"userName":"3fa1c0de*Nadia Storm","rank":1},{"points":88100,"userName":"77b2*Viktor","rank":2},)"
    R"({"points":11800,"userName":"12345678","rank":10}]}})";

// Covers what mutation would hardly reach: brackets nested a thousand deep, braces left open, 10
// MiB of plain text, empty lists and a rank of 0.
std::vector<std::string> Extremes() {
    return {"",
            "null",
            "[]",
            "{}",
            std::string(1000, '[') + std::string(1000, ']'),
            R"({"stats":)" + std::string(1000, '[') + std::string(1000, ']') + "}",
            R"({"returnData":)" + std::string(900, '{') + "}",
            std::string(10 << 20, 'x'),
            R"({"stats":[]})",
            R"({"tournamentList":[],"currentDate":"2026-12-29 07:14:18"})",
            R"({"returnData":{"userRankings":[{"rank":0,"userName":"a","points":1}]}})"};
}

constexpr int kMutations = 1000;  // of each good answer, so every handler takes 3000

class AnswerMutations : public DriveTest {};

TEST_F(AnswerMutations, EveryAnswerHandlerSurvivesBrokenAnswers) {
    Drive(
        "pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\npref userNameGooglePlay Ali\n"
        "load 'Menu 1'\nwait 1\npress GUIManager.LeaderBoardButton\nwait 1");
    // Both objects are fetched after the menu is loaded, because the references are used for the
    // rest of the test.
    TournamentManager& tournaments = *TournamentManager::Instance();
    GetLeaderboardWebService& leaderboard = *GetLeaderboardWebService::Instance();

    const auto feed = [&](const std::string& answer) {
        tournaments.OnGetTournamentsComplete(answer);
        for (const SortKey key : {SortKey::Kills, SortKey::TimePlayed, SortKey::Points}) {
            // An earlier answer may have closed the board, so it is opened again for each key.
            // Otherwise the check that a missing ranking leaves it closed could pass without the
            // handler doing anything.
            tournaments.OpenTournamentLeaderBoard();
            tournaments.flag = SortKeyName(key);
            tournaments.OnGetScoresComplete(answer);
            const auto read = ReadRanking(answer, key);
            // An answer that cannot be read has to show the error screen. One that can be read but
            // holds no ranking has to leave the board closed.
            EXPECT_TRUE(read || tournaments.errorScreen->IsActiveSelf());
            EXPECT_TRUE(!read || !read->noRanking || !tournaments.tournamentLeaderBoard->IsActiveSelf());
        }
        tournaments.OnGetScoresDummyComplete(answer);
        for (int tab = 0; tab < 6; ++tab) {
            leaderboard.flag = TabOf(tab).flag;
            // The handler must accept exactly the answers that ReadLeaderboard accepts for the
            // same flag, on each of the six tabs.
            const bool usable = leaderboard.TakeAnswer(answer);
            EXPECT_EQ(usable, ReadLeaderboard(answer, leaderboard.flag).has_value());
        }
        // These small readers get the first 40 bytes, or less when the answer is shorter. Nothing
        // is expected of the results; it is enough that the calls return.
        for (const std::string_view piece : {std::string_view(answer).substr(0, 40)}) {
            ReadCriteria(piece);
            ReadReward(piece);
            GetDateTimeFromString(piece);
            ShortName(piece);
        }
    };

    for (const std::string& extreme : Extremes()) feed(extreme);
    Mutator mutate(20261229);
    for (int i = 0; i < kMutations; ++i) {
        for (const char* good : {kTournamentList, kRanking, kLeaderboard}) feed(mutate(good));
        if (i % 100 == 0) Drive("wait 0.2");  // lets the lists fill from what was taken
    }
    Drive("wait 0.5");
    // Nothing but the good list stores anything: no claim was ever paid from a broken ranking.
    EXPECT_EQ(Value("pref rewardClaimedForTournament:13ttlKills"), nullptr);
}

}  // namespace
}  // namespace korvane
