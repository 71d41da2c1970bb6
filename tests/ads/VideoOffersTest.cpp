/*
 * Plays the game through text commands, pressing buttons by their labels, and then reads fields,
 * preferences and shown texts to see what a video paid. Preferences that a menu screen depends on
 * are written before "boot", and waits stand for the length of a video. Try is used where a
 * command is allowed to fail, so that a missing button or a closed screen can itself be the
 * expected result. A test that needs a second run quits the first one before it starts again.
 */
#include <filesystem>

#include "support/DriveTest.h"

// The video offers as a player meets them: in a mission, on the mission map and on the reward ladder.
namespace korvane {
namespace {

// Marks the first-time steps as done, so that the menu opens without them. The text ends without a
// line break, so callers put one before their next command.
constexpr const char* kMenuOnce =
    "pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\n"
    "pref TrainingDone 1";

class VideoOffers : public DriveTest {
protected:
    void Begin(int mission) {
        Drive(fmt::format("mission {}\nwait 0.5", mission));
        while (Try("press Start")["ok"] != true) Drive("wait 0.5");  // after the mission's opening view
        Drive("wait 2");
    }

    /// Waits until the rotator is that far into its 15 s; at 15 it shows the button it chose.
    void WaitForTheRotator(float at = 15.2f) {
        // Waits just for the remainder: with the timer at 6, the default target gives 9.2 s. The
        // extra 0.2 s puts the reading safely after the choice made at 15. The timer must not have
        // passed the target yet.
        const float timer = Value("get AdButtonScheduling.timer").get<float>();
        Drive(fmt::format("wait {}", at - timer));
    }

    // For numbers alone; names and flags are compared through Value directly.
    float Get(std::string_view field) { return Value(fmt::format("get {}", field)).get<float>(); }
};

TEST_F(VideoOffers, TheLastChanceVideoHealsOnlyWhenWatchedAndPlayGoesOn) {
    for (const bool watched : {true, false}) {
        Begin(4);
        // With 5 points left, a hit of 50 is enough to bring up the offer. Regeneration is off, so
        // a later rise in health has to come from the video.
        Drive("pref playerDamage 1\nset FPSPlayer.regenerateHealth false\nset FPSPlayer.hitPoints 5");
        Drive("call FPSPlayer.ApplyDamage 50 false\nwait 0.5");
        const float before = Get("FPSPlayer.hitPoints");
        Drive("press Watch\nwait 1");
        // One second in, the video is still running and can be skipped. The wait that follows is
        // long enough for the other round's video to end by itself.
        if (!watched) Drive("press 'Skip ad'");
        Drive("wait 5");
        EXPECT_EQ(Get("FPSPlayer.hitPoints") > before, watched) << before;
        EXPECT_EQ(Value("get GUIManagerInGame.stateGame"), "GAME");
        EXPECT_EQ(Value("get GUIManagerInGame.adPanelSkipped"), watched) << "the offer is used up only when paid";
        Drive("press Pause");  // the controls answer again
        Quit();
    }
}

TEST_F(VideoOffers, TheHudOffersWhatThePlayerLacksAndPaysIt) {
    Begin(4);
    Drive("set WeaponBehavior.ammo 3\nset WeaponBehavior.bulletsLeft 2\nwait 0.1");
    WaitForTheRotator();
    EXPECT_EQ(Value("get AdButton.rewardType"), "ammo_refill");
    Drive("press 'Video for ammunition'\nwait 6");
    // The magazine is full again and the reserve has gone from 3 to 63, so the video serves both.
    EXPECT_EQ(Get("WeaponBehavior.bulletsLeft"), Get("WeaponBehavior.bulletsPerClip"));
    EXPECT_EQ(Get("WeaponBehavior.ammo"), 63);
    Quit();

    Begin(5);
    WaitForTheRotator(13);
    // Set late on purpose: 14 s set at the start would run out before the rotator chooses at 15.
    // Set at 13, it leaves about 11.8 s when the offer is read.
    Drive("set HostageScript.timerValue 14");
    WaitForTheRotator();
    EXPECT_EQ(Value("get AdButton.rewardType"), "timer_refill");
    Drive("press 'Video for time'\nwait 5.5");
    // Even if the clock runs on throughout, 14 - 2.2 - 5.5 + 15 leaves 21.3; without the grant it
    // could not be above 14.
    EXPECT_GT(Get("HostageScript.timerValue"), 20) << "15 s more";
}

TEST_F(VideoOffers, AWonMissionsCashIsDoubledOnceForAVideo) {
    Drive("mission 4");
    ASSERT_EQ(Drive("autoplay 300")["result"], "SUCCESS");
    Drive("wait 8");
    // Read after the mission has paid its own cash, so the difference below is the video's share
    // alone. The results then show both together, 80 + 80.
    const int before = Value("pref StatstotalCash").get<int>();
    Drive("press 'Video for cash'\nwait 6");
    EXPECT_EQ(Value("pref StatstotalCash").get<int>() - before, 80) << "all of mission 4's success cash";
    const Json texts = Drive("texts")["texts"];
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Json& shown) { return shown["text"] == "160"; }))
        << "and the results show it";
    EXPECT_EQ(Try("press 'Video for cash'")["ok"], false) << "once";
}

TEST_F(VideoOffers, AVideoOnTheMapUnlocksTheNextMission) {
    Drive(fmt::format("{}\npref MissionsCompleted 3\nboot\nwait 2.5\npress Play\nwait 1", kMenuOnce));
    Drive("press 'Unlock video'\nwait 6");
    EXPECT_EQ(Value("pref MissionsCompleted"), 4);
}

TEST_F(VideoOffers, TheLadderStartsAgainFromAPlaceItDoesNotHave) {
    // Neither number fits the ladder: there is no list 9, and a list ends after five videos.
    // Opening the ladder has to go back to the first reward of list 0.
    Drive(fmt::format("{}\npref RewardRefillCurrentNum 9\npref RewardVideosWatched 7\nboot\nwait 2.5", kMenuOnce));
    Drive("press 'Free rewards'\nwait 0.5");
    EXPECT_EQ(Value("get WatchVideoRewardsManager.currentReward"), "Medals");
    EXPECT_EQ(Value("pref RewardRefillCurrentNum"), 0);
    Drive("key Escape down\nkey Escape up\nwait 0.5");
    EXPECT_EQ(Try("get WatchVideoRewardsManager.currentReward")["ok"], false) << "the back key closes the ladder";
    // The menu button still answers, so the back key was used up by the ladder and did not also
    // act on the menu behind it.
    EXPECT_EQ(Try("press 'Free rewards'")["ok"], true) << "and nothing else";
}

TEST_F(VideoOffers, TheLadderPaysEachStepOnceAndCyclesItsLists) {
    Drive(fmt::format("{}\nboot\nwait 2.5\npress 'Free rewards'\nwait 0.5", kMenuOnce));
    EXPECT_EQ(Value("get WatchVideoRewardsManager.currentReward"), "Medals");
    Drive("press Watch\nwait 3.5\nwait 5.5");
    EXPECT_EQ(Value("pref StatstotalMedals"), 7 + 5);
    EXPECT_EQ(Value("pref RewardVideosWatched"), 1);
    EXPECT_EQ(Value("get WatchVideoRewardsManager.currentReward"), "Gernade");

    // Two ordered lists of five, then the three random ones in turn.
    const struct {
        // One video has been watched already, so four more finish list 0 and open list 1. Five
        // more finish list 1, which sets the complete flag and starts the random lists at 0; from
        // there they go 1, 2 and back to 0. The count of watched videos returns to 0 at the end of
        // a list.
        int videos;
        const char* complete;
        int list;
    } marks[] = {{4, "False", 1}, {5, "True", 0}, {5, "True", 1}, {5, "True", 2}, {5, "True", 0}};
    for (const auto& mark : marks) {
        // Calls the grant directly, which spares the test 24 videos and their waits.
        for (int i = 0; i < mark.videos; ++i) Drive("call WatchVideoRewardsManager.GiveReward");
        EXPECT_EQ(Value("pref RewardListComplete"), mark.complete);
        EXPECT_EQ(Value("pref RewardRefillCurrentNum"), mark.list);
        EXPECT_EQ(Value("pref RewardVideosWatched"), 0);
    }
}

TEST_F(VideoOffers, OurGamesShowOneAtATimeBesideASponsoredCardOnceOneHasArrived) {
    const auto shows = [&](const Json& texts, std::string_view text) {
        return std::count_if(texts.begin(), texts.end(), [&](const Json& shown) { return shown["text"] == text; });
    };
    for (const bool native : {true, false}) {
        options.settings = {"ads.standIn=all"};
        Drive(fmt::format("{}\nads Native {}\nboot\nwait 2.5", kMenuOnce, native ? "Ready" : "Unavailable"));
        for (int opening = 1; opening <= 2; ++opening) {
            Drive("press 'Our games'\nwait 6");  // behind the interstitial that it asks for
            // The count runs on within one session, so it equals the number of the opening.
            EXPECT_EQ(Drive("ads Interstitial")["shown"], opening);
            const Json texts = Drive("texts")["texts"];
            // The names are counted together, because any of the three games may be the one on
            // show; a sum of 1 excludes both none and two.
            EXPECT_EQ(shows(texts, "Night Raid") + shows(texts, "Kestrel Down") + shows(texts, "Valley Patrol"), 1);
            EXPECT_EQ(shows(texts, "Earn medals in every mission"), native ? 1 : 0);
            Drive("key Escape down\nkey Escape up\nwait 0.3");
        }
        const std::vector<std::string> logged = Logged();
        // The card was missing at both openings, yet the failure is logged once.
        EXPECT_EQ(std::ranges::count(logged, std::string("Native ad failed to loadNo fill")), native ? 0 : 1);
        Quit();
        // Removed after the game has quit, so that the second round starts without the first one's
        // preferences.
        std::filesystem::remove_all(userFolder.Location());
    }
}

}  // namespace
}  // namespace korvane
