/*
 * Drives the online side of the menu: reminders, signing in by name, uploading statistics, reading
 * the leaderboard, and posting achievements and scores. The tests share Open, which loads the
 * menu, and set their own preferences and options ahead of it. Requests are checked against a
 * local leaderboard service that records them, and the offline test checks that no connection is
 * opened at all. Reminders and achievements are read back from the local platform classes.
 */
#include <gmock/gmock.h>

#include "mission/screen/ScreenPorts.h"
#include "online/notifications/LocalNotificationManager.h"
#include "platform/net/Http.h"
#include "platform/services/local/LocalGameServices.h"
#include "platform/services/local/LocalNotifications.h"
#include "services/StandIn.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

using namespace std::chrono;
using testing::Not;

TEST(Reminders, ComeAtTheNextNoonHour) {
    // Counts forward to the next hour 12 and wraps at midnight: at 12 nothing is left, while at 13
    // there are 23 hours to go.
    const std::pair<int, int> cases[] = {{12, 0}, {13, 23}, {0, 12}, {9, 3}, {23, 13}};
    for (const auto& [hour, offset] : cases) EXPECT_EQ(LocalNotificationManager::HoursToNoon(hour), hours(offset));
}

class OnlineMenu : public DriveTest {
protected:
    void Open() {
        Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\nload 'Menu 1'\nwait 1");
    }
};

TEST_F(OnlineMenu, RemindersWaitForTwoMissionsAndAreSetOncePerRun) {
    // Three hours lead from 09:45 to 12:45, and the minutes are kept instead of being cut to noon.
    // The first reminder comes one day after that and the third seven days after. The seconds are
    // left out of the checks because the game has run for a moment by then.
    options.now = *Calendar::Parse("2030-01-01T09:45:00");
    Drive("pref FirstPlay 1");
    Open();
    EXPECT_THAT(LocalNotifications::Pending(), testing::IsEmpty());
    Drive("pref FirstPlay 2");
    Open();
    const Json pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_THAT(pending[0]["due"].get<std::string>(), testing::StartsWith("2030-01-02T12:45:"));
    EXPECT_EQ(pending[0]["text"], "Show no mercy, eliminate the terrorists");
    EXPECT_THAT(pending[2]["due"].get<std::string>(), testing::StartsWith("2030-01-08T12:45:"));
    EXPECT_EQ(pending[2]["icon"], "Heart");
    Drive("wait 60");
    // A minute has passed, so setting the reminders again would move them to 12:46. An unchanged
    // due time shows that the first ones were kept.
    Open();  // a later start in the same run leaves them where they are
    EXPECT_EQ(LocalNotifications::Pending()[0]["due"], pending[0]["due"]);
}

TEST_F(OnlineMenu, ANameSignInOpensTheLeaderboardUnderThatName) {
    // The service's settings have to be in the options before the first Drive, so that the game
    // starts with its address.
    services::StandIns standIns{"127.0.0.53", {"leaderboard"}};
    for (const auto& [key, value] : standIns.Settings()) options.settings.push_back(key + "=" + value);
    Drive("pref userID_tournament Kim7\npref userName_tournament Kim");
    Open();
    Drive("press GUIManager.LeaderBoardButton\nwait 0.5\npress GUIManager.LoginLeaderboard");  // an empty name does
                                                                                               // nothing
    EXPECT_EQ(Value("pref userNameGooglePlay"), nullptr);
    // The quotes and the Arabic letters test the whole way of the name: typed, stored, sent as
    // JSON and shown again.
    Drive("press 'Name field'\ntype 'Ali \"Sniper\" كريم'\npress GUIManager.LoginLeaderboard\nwait 1");
    EXPECT_EQ(Value("pref userNameGooglePlay"), "Ali \"Sniper\" كريم");
    EXPECT_EQ(Value("pref InputNameUser"), 1);
    EXPECT_EQ(Value("pref userID_tournament"), "Kim7");  // a tournament identity is kept

    screenPorts->uploadStatistics();  // as a mission's end does
    Drive(
        "wait 1\npress GetLeaderboardWebService.LegendaryClicked\nwait 1\npress "
        "GetLeaderboardWebService.HeroicClicked\nwait 1");
    const auto requests = standIns.Requests();
    // Expected in this order: the board opened by the sign-in, the upload, and one request for
    // each of the two modes pressed. This is why the upload is at index 1.
    ASSERT_EQ(requests.size(), 4u);
    const httplib::Request& upload = requests[1].request;
    EXPECT_EQ(upload.path, "/LeaderBoard/addLeaderBoard");
    // The body has to be plain ASCII, so letters outside it travel as JSON escapes. Parsing the
    // body gives the name back unchanged, after the star that ends the part in front of it.
    EXPECT_TRUE(std::ranges::all_of(upload.body, [](char c) { return (c & 0x80) == 0; }));
    EXPECT_THAT(Json::parse(upload.body)["userName"].get<std::string>(), testing::EndsWith("*Ali \"Sniper\" كريم"));
    EXPECT_EQ(requests.back().status, 200);
    // The texts are dumped as JSON, which puts a backslash before each quote in the name.
    EXPECT_THAT(Drive("texts").dump(), testing::HasSubstr("Ali \\\"Sniper\\\" كريم"));
    EXPECT_GT(Value("pref userRankValue"), 0);
}

TEST_F(OnlineMenu, WithoutAServerTheBoardsAreOffAndNothingIsSentOrMisreported) {
    Open();
    Drive(
        "press GUIManager.LeaderBoardButton\nwait 0.5\npress 'Name field'\ntype Ana\npress "
        "GUIManager.LoginLeaderboard");
    Drive("wait 1");
    const std::string shown = Drive("texts").dump();
    EXPECT_THAT(shown, testing::HasSubstr("Leaderboards are off"));
    EXPECT_THAT(shown, testing::HasSubstr("No leaderboard server is set up"));
    EXPECT_THAT(shown, Not(testing::HasSubstr("Connection Error")));
    EXPECT_FALSE(Offers("GetLeaderboardWebService.FetchScores")) << "trying again would change nothing";

    // A mission's end and its result sheet neither send nor wait.
    screenPorts->uploadStatistics();
    // Stays empty until the callback runs, so a value shows that the caller got an answer without
    // a server. It has to be marked offline and not failed, since the two are told apart.
    std::optional<LeaderboardPage> page;
    screenPorts->fetchLeaderboard(GameMode::Heroic, "points", [&](LeaderboardPage answer) { page = answer; });
    Drive("wait 1");
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->offline);
    EXPECT_FALSE(page->failed);
    EXPECT_EQ(Http::OpenCount(), 0);
    for (const std::string& line : Log::TakeRecent()) EXPECT_THAT(line, Not(testing::HasSubstr("No host"))) << line;
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(OnlineMenu, GameServicesReportEachAchievementOnceAndSkipTheRemovedBoard) {
    Open();
    LocalGameServices& platform = LocalGameServices::Instance();
    Drive("call GooglePlayServicesManager.GPSGPostAchievement 1 100\nwait 0.2");  // not signed in: nothing
    EXPECT_THAT(platform.progress, testing::IsEmpty());
    Drive("call GooglePlayServicesManager.GPGSShowLeaderboard\nwait 0.5");  // signs in first, then opens them
    EXPECT_TRUE(platform.IsAuthenticated());
    EXPECT_EQ(Value("pref GPGSSignIn"), 1);
    EXPECT_TRUE(Offers("GameServicesPanel.Close"));

    Drive("call GooglePlayServicesManager.GPSGPostAchievement 1 100\nwait 0.2");
    // This preference records that the achievement was posted. The list is cleared next, so that a
    // second post would show up in it.
    EXPECT_EQ(Value("pref Achievementkills_100"), 1);
    platform.progress.clear();
    Drive("call GooglePlayServicesManager.GPSGPostAchievement 1 100\nwait 0.2");  // already recorded
    EXPECT_THAT(platform.progress, testing::IsEmpty());

    // Six boards are posted to but five scores are kept, since one board number no longer leads to
    // a board.
    for (int board = 0; board <= 5; ++board) {
        Drive(fmt::format("call GooglePlayServicesManager.GPSGPostScoreToLeaderBoard {} 4200", board));
    }
    Drive("wait 0.2");
    // The size is checked before a score is looked up by name, because indexing with a missing
    // name could add an entry.
    EXPECT_THAT(platform.scores, testing::SizeIs(5));
    EXPECT_FALSE(platform.scores.contains("removed"));
    EXPECT_EQ(platform.scores["board_total_kills"], 4200);
}

}  // namespace
}  // namespace korvane
