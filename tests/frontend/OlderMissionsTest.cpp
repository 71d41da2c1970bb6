/*
 * Opens the older mission map against a local server that plays the web service, then checks the
 * map's fields as the game's clock moves on. The fixture prepares the server's answer and the
 * settings before the first command, since the map asks the service when it loads. The later tests
 * rely on short, exact waits to catch the typed statement and the red lock halfway.
 */
#include "frontend/legacy/OlderMissions.h"

#include "support/DriveTest.h"
#include "support/WebTest.h"

namespace korvane {
namespace {

/// The older mission map, on a stand-in of the second web service.
class OlderMissions : public DriveTest {
protected:
    // The answer is a parameter so that a derived fixture can have the service refuse.
    explicit OlderMissions(std::string_view answer = R"({"check": true})") {
        server.Answer("/frywdws/ws/frayWood", std::string(answer));
        options.settings = {"missionsCheck.host=" + server.Host(), "missionsCheck.token=abcdefghij0123456789k"};
    }
    void Open(int missionsCompleted) {
        // The wait is kept very short, so that the timed tests start close to the load.
        Drive(fmt::format("pref MissionsCompleted {}\nload OlderMissions\nwait 0.05", missionsCompleted));
    }
    Json Field(std::string_view name) { return Value(fmt::format("get MissionScroller.{}", name)); }

    LoopbackServer server;
};

// The test framework builds a fixture without arguments, so the refusing answer needs a class of
// its own.
class RefusingService : public OlderMissions {
protected:
    RefusingService() : OlderMissions(R"({"check": false})") {}
};

TEST_F(OlderMissions, TheServiceTurnsTheMissionsButtonOn) {
    Open(3);
    Drive("wait 0.5");
    EXPECT_EQ(Field("missionsInteractable"), true);
    const std::vector<httplib::Request> asked = server.Requests();
    // Must hold before the first request is read below; a second request would be an error too.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].get_param_value("auth_token"), "abcdefghij0123456789k");
    // The token is sent to the service but must not turn up in any line of the log.
    for (const std::string& line : Logged()) EXPECT_EQ(line.find("abcdefghij0123456789k"), std::string::npos) << line;
}

TEST_F(RefusingService, KeepsTheMissionsButtonOff) {
    Open(3);
    Drive("wait 0.5");
    EXPECT_EQ(Field("missionsInteractable"), false);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(OlderMissions, TheCarouselStartsAtTheCurrentMissionAndStopsAtItsEnds) {
    Open(3);
    // Three missions won make Mission 4 the current one, at index 3; the scroll stands one lower,
    // at 2.
    EXPECT_EQ(Field("scroll"), 2);
    const int cards = Field("missionMainStatements").size();
    Drive(fmt::format("call MissionScroller.ScrollToIndex {}", cards + 10));
    // A target too far on is held at the last position that still fills the view, and one below
    // zero is held at 0.
    EXPECT_EQ(Field("scroll"), cards + MissionScroller::kFillers - MissionScroller::kShown);
    Drive("call MissionScroller.ScrollToIndex -4");
    EXPECT_EQ(Field("scroll"), 0);
    Drive("press >\nwait 0.1");
    EXPECT_EQ(Field("scroll"), 1);
}

TEST_F(OlderMissions, AStatementIsTypedALetterAtATime) {
    Open(3);
    Drive("press 'Mission 4'");
    // Index 3 belongs to Mission 4, as the lists count from zero.
    const std::string whole = Field("missionSecStatements")[3];
    EXPECT_EQ(Field("missionMainText"), Field("missionMainStatements")[3]);
    // Nothing is typed at 0.08 seconds and one letter at 0.13. Half a second later about ten more
    // have come, some 0.05 seconds each; the range of 9 to 12 allows for the length of frames.
    Drive("wait 0.08");
    EXPECT_EQ(Field("missionSecText"), "");
    Drive("wait 0.05");
    EXPECT_EQ(Field("missionSecText"), whole.substr(0, 1));
    Drive("wait 0.5");
    const std::string typed = Field("missionSecText");
    EXPECT_GE(typed.size(), 9u);
    EXPECT_LE(typed.size(), 12u);
    EXPECT_EQ(whole.substr(0, typed.size()), typed);
    // 0.06 seconds a letter is a little slower than the typing, so the whole statement is done by
    // then.
    Drive(fmt::format("wait {}", 0.06 * static_cast<double>(whole.size())));
    EXPECT_EQ(Field("missionSecText"), whole);
    EXPECT_EQ(Field("setStatement"), false);
}

TEST_F(OlderMissions, ALockedCardShowsItsRedLockForAWhile) {
    Open(3);
    Drive("press 'Mission 4'\nwait 0.3");
    Drive("press 'Mission 5'\nwait 1");
    // The lock is named by index, so 4 is Mission 5. Pressing it also clears the statement of
    // Mission 4.
    EXPECT_EQ(Field("redLock"), 4);
    EXPECT_EQ(Field("missionMainText"), "");
    // At the check the first press is 2.5 seconds old and the second 1.5. After 0.7 more the
    // second is 2.2 seconds old and its lock is gone, so a lock shows for between 1.5 and 2.2
    // seconds.
    Drive("press 'Mission 6'\nwait 1.5");
    EXPECT_EQ(Field("redLock"), 5);  // the first press's time has run out, but not the second's
    Drive("wait 0.7");
    EXPECT_EQ(Field("redLock"), -1);
}

}  // namespace
}  // namespace korvane
