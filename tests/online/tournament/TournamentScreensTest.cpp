/*
 * Plays through the tournament screens: joining, sending totals, the end of the tournament,
 * claiming a reward and leaving contact details. Each test drives the game by commands and then
 * looks at both sides, at the preferences and texts of the game and at the entrants of the local
 * service. What the player has joined and claimed is kept in preferences, and those for claims
 * carry the tournament's id, 13. The service ends a tournament on command, and the tests then make
 * the menu check again before they look for the change.
 */
#include <gmock/gmock.h>

#include "online/tournament/TournamentServices.h"
#include "platform/net/Http.h"
#include "platform/storage/Settings.h"
#include "services/TournamentStandIn.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

using services::StandIns;
using services::TournamentStandIn;

/// The menu's tournament screens against the stand-in of the tournament service.
class TournamentScreens : public DriveTest {
protected:
    // Members are built before this body runs, so the service can already give its settings. They
    // go into the options before any test starts the game.
    TournamentScreens() {
        for (const auto& [key, value] : standIns.Settings()) options.settings.push_back(key + "=" + value);
    }

    void Open() {
        Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\nload 'Menu 1'\nwait 1");
    }
    // The second of waiting gives the service's answer time to arrive and the screen time to
    // follow.
    void Press(std::string_view what) { Drive(fmt::format("press '{}'\nwait 1", what)); }
    // Goes the long way for a player without a name. Once a name is kept, Participate alone is
    // enough and the name field is not needed.
    void JoinAs(std::string_view name) {
        Press("TournamentManager.OpenTournamentPopup");
        Press("TournamentManager.Participate");
        Drive(fmt::format("press 'Name field'\ntype '{}'", name));
        Press("GUIManager.LoginTournamentLeaderboard");
        Drive("wait 1");
    }
    /// The totals that the statistics would push after an endless mission.
    void Played(int kills, int seconds) {
        // Sends the totals straight through the client under the stored identity, so JoinAs has to
        // come first.
        TournamentServices::Instance().PushScores("", Value("pref userID_tournament"),
                                                  Value("pref userName_tournament"), "13", std::to_string(kills), "0",
                                                  "0", "0", "0", std::to_string(seconds), "0");
        Drive("wait 1");
    }
    void ShowMainMenuAgain() { Drive("call TournamentManager.CheckTournamentsAndShowButton\nwait 1"); }

    StandIns standIns{"127.0.0.52", {"tournament"}};
    // Refers to an object owned by standIns, so it has to be declared after it.
    TournamentStandIn& service = *standIns.Find<TournamentStandIn>();
};

TEST_F(TournamentScreens, APlayerJoinsPlaysAndClaimsOnceAfterTheEnd) {
    Open();
    ASSERT_TRUE(Offers("TournamentManager.OpenTournamentPopup"));
    JoinAs("Ali & Co");
    EXPECT_EQ(Value("pref TournamentID"), "13");
    EXPECT_EQ(service.Current().entrants.back().userName, "Ali & Co");
    EXPECT_TRUE(Offers("TournamentManager.SwitchList"));  // straight on to the leaderboard
    // Enough to lead both rankings, by kills and by time, which gives the two badges counted
    // below.
    Played(500, 20000);
    Press("TournamentManager.CloseTournamentLeaderBoard");

    standIns.Command("end-tournament");
    ShowMainMenuAgain();
    ShowMainMenuAgain();  // the badges count each ranking once
    EXPECT_EQ(Value("get TournamentManager.notificationCounter"), 2);
    EXPECT_EQ(Value("get TournamentManager.tActive"), false);

    const int medals = Value("pref StatstotalMedals");
    Press("TournamentManager.OpenTournamentPopup");  // the winners' view opens on the leaderboard
    // First place in kills pays 500 medals. The claim is recorded for this ranking alone, so one
    // badge is left for the time ranking.
    Press("LeaderBoardEntryTournament.Claim");
    EXPECT_EQ(Value("pref StatstotalMedals"), medals + 500);
    EXPECT_EQ(Value("pref rewardClaimedForTournament:13ttlKills"), 1);
    EXPECT_FALSE(Offers("LeaderBoardEntryTournament.Claim"));
    // Calls the method without its button, to show that the record itself stops a second payment.
    Drive("call TournamentManager.Claim");
    EXPECT_EQ(Value("pref StatstotalMedals"), medals + 500);
    EXPECT_EQ(Value("get TournamentManager.notificationCounter"), 1);

    Press("TournamentManager.OpenRewardPopup");
    Drive("press Phone\ntype ''\npress Email\ntype 'a@bc'");
    Press("TournamentManager.SubmitPhone");
    EXPECT_THAT(Drive("texts").dump(), testing::HasSubstr("Enter a valid e-mail or a phone number"));
    Drive("press Email\ntype '.d'");
    Press("TournamentManager.SubmitPhone");
    EXPECT_EQ(Value("pref rewardClaimedForTournament:13"), 1);
    EXPECT_EQ(service.Current().entrants.back().email, "a@bc.d");
}

TEST_F(TournamentScreens, OnlyTheRewardedRanksClaimOrWearABadge) {
    Open();
    JoinAs("Ali");
    Played(30, 20000);  // fourth in kills, first in time
    Press("TournamentManager.CloseTournamentLeaderBoard");
    standIns.Command("end-tournament");
    ShowMainMenuAgain();
    // The time ranking is only asked for when the kills rank is rewarded.
    EXPECT_EQ(Value("get TournamentManager.notificationCounter"), 0);
    Press("TournamentManager.OpenTournamentPopup");
    EXPECT_FALSE(Offers("LeaderBoardEntryTournament.Claim"));
    // In the kills ranking the player is fourth and only three ranks are rewarded, so even a
    // direct call pays nothing. The other list, where the player is first, does offer the claim.
    Drive("call TournamentManager.Claim");
    EXPECT_EQ(Value("pref rewardClaimedForTournament:13ttlKills"), nullptr);
    Drive("press 'TournamentManager.SwitchList' 1\nwait 1");
    EXPECT_TRUE(Offers("LeaderBoardEntryTournament.Claim"));
}

TEST_F(TournamentScreens, AFailedRegistrationLeavesThePlayerFreeToJoin) {
    Open();
    const std::string password = Settings::Text("tournament.password");
    // Changed while the game is running, so that the menu has opened normally and only the
    // registration is refused.
    Settings::Set("tournament.password", "not the password");
    JoinAs("Ali");
    // The id may be stored only after the service has accepted the player, or the menu would treat
    // a failed try as joined.
    EXPECT_EQ(Value("pref TournamentID"), nullptr);
    EXPECT_THAT(Drive("texts").dump(), testing::HasSubstr("Connection Error"));
    Settings::Set("tournament.password", password);
    Press("TournamentManager.CloseTournamentPopup");
    Press("TournamentManager.OpenTournamentPopup");
    Press("TournamentManager.Participate");  // the name is kept from the first try
    Drive("wait 1");
    EXPECT_EQ(Value("pref TournamentID"), "13");
}

TEST_F(TournamentScreens, WithoutAHostTheMenuMakesNoConnection) {
    // Removes the addresses that the fixture put in, before the first Drive can use them. The
    // service itself keeps running, so its empty list of requests at the end shows that nothing
    // reached it.
    options.settings.clear();
    Drive("pref userNameGooglePlay Ali\npref InputNameUser 1");
    Open();
    EXPECT_EQ(Http::OpenCount(), 0);
    EXPECT_FALSE(Offers("TournamentManager.OpenTournamentPopup"));
    Press("GUIManager.LeaderBoardButton");
    EXPECT_THAT(Drive("texts").dump(), testing::HasSubstr("Leaderboards are off"));
    Drive("press 'GetLeaderboardWebService.SwitchList' 2\nwait 1");  // the tabs work again
    EXPECT_EQ(Value("get GetLeaderboardWebService.flag"), "accuracy");
    EXPECT_THAT(standIns.Requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace korvane
