/*
 * Drives the main menu by script: each test sends lines of commands that set preferences, load
 * scenes and press controls by name, then checks which controls are offered, what was saved and
 * which scene is current. Most tests write their preferences first and then call Open, which loads
 * the menu scene directly. Two tests boot the game instead and quit in the middle, so that the
 * second start can only go by what was kept on disk. Waits follow the presses because the menu
 * changes over game time.
 */
#include <unistd.h>

#include <filesystem>

#include "frontend/map/Progress.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localisation.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

class MainMenu : public DriveTest {
protected:
    /// As a player who has the first run behind him.
    void Open() {
        // The first-run preferences are written before the load, so the scene already finds them
        // when it starts.
        Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\nload 'Menu 1'\nwait 0.5");
    }
    void Press(std::string_view what) { Drive(fmt::format("press '{}'\nwait 0.5", what)); }
    // The key is released as well, so that the next call counts as a new press.
    void Back() { Drive("key Escape down\nkey Escape up\nwait 0.5"); }
};

TEST_F(MainMenu, APlayerBootsWinsAMissionAndFindsItKept) {
    // The language preference is left unset here, unlike in Open, so the start asks for a language
    // and "English" can be pressed below.
    Drive("pref ShopTutorial 1\npref TrainingDone 1\npref MissionsCompleted 0\nboot\nwait 2.5");
    Back();
    Press("English");
    Press("Play");
    Press("Mission 1");  // the first in the build, so the story comes first
    Drive("wait 2.5");
    Press("Skip");
    Drive("wait 1");
    // An assertion that ends the test, since everything after it rests on the win.
    ASSERT_EQ(Drive("autoplay 400")["result"], "SUCCESS");
    Drive("wait 6");
    Press("GUIManagerInGame.Menu");
    EXPECT_TRUE(Offers("Play"));

    // After a quit and a new boot, the count of 1 and the stars have to come from the save, not
    // from memory.
    Quit();
    Drive("boot\nwait 2.5");
    EXPECT_TRUE(Offers("Settings"));
    EXPECT_EQ(Value("pref MissionsCompleted"), 1);
    EXPECT_GT(StarTotal(), 0);
}

TEST_F(MainMenu, TheBackKeyRetracesEveryPress) {
    Open();
    // Each road is a chain of presses. For Settings, Language the first step back must offer
    // Language again and the second Settings, so the steps are checked in reverse.
    const std::vector<std::string_view> roads[] = {
        {"Statistics"}, {"Settings", "Language"}, {"Settings", "Legendary"}, {"Quit"}};
    for (const auto& road : roads) {
        for (const std::string_view step : road) Press(step);
        for (auto step = road.rbegin(); step != road.rend(); ++step) {
            Back();
            EXPECT_TRUE(Offers(*step)) << *step;
        }
    }
    Press("Play");
    Back();
    // Play leads straight into a chapter's missions, so one step back shows the chapters, a second
    // the main menu, and a third asks whether to quit.
    EXPECT_TRUE(Offers("Chapter 2"));
    Back();
    Back();
    EXPECT_TRUE(Offers("Confirm"));
}

TEST_F(MainMenu, AChapterOpensAtItsStars) {
    // 3 + 3 + 3 + 2 makes 11 of the 12 stars. 11/12 is 91.67 percent, and the text expected below
    // is 91%, so the share is cut off and not rounded.
    Drive("pref rewardsHeroic1 3\npref rewardsHeroic2 3\npref rewardsHeroic3 3\npref rewardsHeroic4 2");
    // This number counts from zero: 2 is the chapter whose button reads "Chapter 3", pressed
    // further down to reach the same mission.
    Drive("pref lastSelectedChapter 2");
    Open();
    Press("Play");
    Press("Mission 44");
    EXPECT_EQ(Value("get LevelManager.startingLevel"), false);
    EXPECT_THAT(Drive("texts").dump(), testing::AllOf(testing::HasSubstr("11/12"), testing::HasSubstr("91%")));

    // The twelfth star arrives while the menu is open. Going back to the chapters and in again has
    // Mission 44 judged with the new total.
    Drive("pref rewardsHeroic4 3");
    Back();
    Back();
    Press("Chapter 3");
    Press("Mission 44");
    EXPECT_EQ(Value("get LevelManager.startingLevel"), true);
}

// A locked story card tells what opens it where its briefing would be; the endless stands wait on their stars.
TEST_F(MainMenu, ALockedCardSaysWhatOpensIt) {
    // Counts the locked cards by how often the note occurs in all the texts on screen. Each search
    // starts one character past the last hit, so no hit is counted twice.
    const auto notes = [&] {
        const std::string texts = Drive("texts").dump();
        int count = 0;
        for (size_t at = texts.find("Win the previous mission"); at != std::string::npos;
             at = texts.find("Win the previous mission", at + 1)) {
            ++count;
        }
        return count;
    };
    Drive("pref MissionsCompleted 1");
    Open();
    Press("Play");
    // The first count serves as the baseline, so the test needs no fixed number of locked cards.
    // One unlock must then take away exactly one note.
    const int locked = notes();
    EXPECT_GE(locked, 2);
    EXPECT_THAT(Drive("texts").dump(), testing::HasSubstr("Greywall Prison"));  // an open card's briefing
    Drive("call GUIManager.ForceUnlockNextMission\nwait 0.2");
    EXPECT_EQ(notes(), locked - 1);

    Drive("call LevelManager.SelectChapter 2\nwait 0.2");
    EXPECT_EQ(notes(), 0);
}

TEST_F(MainMenu, AnUnlockVideoOpensTheNextMissionOfItsChapterOnly) {
    const auto unlock = [&] { Drive("call GUIManager.ForceUnlockNextMission"); };
    // Null as long as the preference was never written, which is how the test tells a mission left
    // alone from one opened.
    const auto flag = [&](int sequence) { return Value(fmt::format("pref MissionUnlockedNumber{}", sequence)); };
    Drive("pref MissionsCompleted 3");
    Open();
    unlock();
    EXPECT_EQ(Value("pref MissionsCompleted"), 4);
    Drive("pref MissionsCompleted 30");  // past the first chapter's 27 missions: it still counts on
    unlock();
    EXPECT_EQ(Value("pref MissionsCompleted"), 31);

    // The second chapter wants 27 stars, one for each mission of the first; one short, the video opens nothing there.
    for (int position = 1; position <= 9; ++position) Drive(fmt::format("pref rewardsHeroic{} 3", position));
    // Eight missions at 3 stars and one at 2 give 26, one short of 27. Chapter 1 is the second
    // one, as the index counts from zero.
    Drive("pref rewardsHeroic9 2\ncall LevelManager.SelectChapter 1");
    unlock();
    EXPECT_TRUE(flag(28).is_null());
    Drive("pref rewardsHeroic9 3");
    unlock();
    // Two calls open two missions in order, 28 and then 29, and leave 30 unwritten.
    unlock();
    EXPECT_EQ(flag(28), 1);
    EXPECT_EQ(flag(29), 1);
    EXPECT_TRUE(flag(30).is_null());

    // With every mission of the chapter open, nothing more changes, in this chapter or the first.
    for (int sequence = 30; sequence <= 42; ++sequence) Drive(fmt::format("pref MissionUnlockedNumber{} 1", sequence));
    // 28 and 29 are open from before and the loop adds 30 to 42. Sequence 43 would be the first
    // beyond the chapter, so it must stay unwritten.
    unlock();
    EXPECT_TRUE(flag(43).is_null());
    EXPECT_EQ(Value("pref MissionsCompleted"), 31);
}

TEST_F(MainMenu, OnlyDebugModeLetsKeysDestroyProgress) {
    Drive("pref MissionsCompleted 9");
    Open();
    // Shift goes down before R and comes up after it, so the chord is complete when R is struck
    // and no key stays held for later steps.
    const std::string_view erase = "key 'Left Shift' down\nkey R down\nkey R up\nkey 'Left Shift' up";
    Drive(erase);
    EXPECT_EQ(Value("pref MissionsCompleted"), 9);
    Drive("set GUIManager.debugMode true");

    // A capital R typed into a name field is a letter, not the chord, even in debug mode.
    Press("Leaderboard");
    Press("Name field");
    Drive(fmt::format("{}\ntype R\nwait 0.2", erase));
    EXPECT_EQ(Value("pref MissionsCompleted"), 9);
    // The sign-in still being offered shows that the typing did not close the panel either.
    EXPECT_TRUE(Offers("Sign in"));
    Press("Close");

    // With the panel closed no field takes the letters, so the same keys now erase. The preference
    // is gone altogether, not set to zero.
    Drive(erase);
    EXPECT_TRUE(Value("pref MissionsCompleted").is_null());
}

TEST_F(MainMenu, NoTextIsClippedInAnyLanguage) {
    Open();
    for (const std::string_view language : kLanguages) {
        Drive(fmt::format("language {}", language));
        for (const std::string_view panel : {"Statistics", "Settings", "Quit"}) {
            Press(panel);
            const Json texts = Drive("texts")["texts"];
            for (const Json& text : texts) EXPECT_EQ(text["clipped"], false) << text;
            // Closes the panel so that the next press finds the main menu again.
            Back();
        }
    }
}

TEST_F(MainMenu, RandomPressesAlwaysLeaveAWayOut) {
    Open();
    // A fixed seed repeats the same walk on each run, so a failure can be reproduced.
    RandomStream chance(7);
    for (int step = 0; step < 300; ++step) {
        const Json controls = Drive("controls")["controls"];
        ASSERT_FALSE(controls.empty());
        const Json& control = controls[chance.Range(0, static_cast<int>(controls.size()))];
        const std::string operation = control.value("operation", "");
        // Controls that would quit or start a mission or the training are answered with the back
        // key instead, which keeps the walk inside the menu.
        const bool leaves = Contains(operation, "QuitApplication") || Contains(operation, "PlayMission") ||
                            Contains(operation, "RunTutorial");
        if (leaves || chance.Range(0, 5) == 0) {
            Back();
        } else {
            Try(fmt::format("press '{}'", control["name"].get<std::string>()));
            Drive("wait 0.4");
        }
    }
}

TEST_F(MainMenu, OnlyControlsWithALinkAreOffered) {
    // Only the second promotion gets a link, so the rating and the first promotion must stay
    // hidden. The settings are in place before the first command runs.
    options.settings = {"links.promotion2=https://example.com/valley"};
    Open();
    EXPECT_FALSE(Offers("Rate"));
    Drive("show Tools/Promotions\nwait 0.2");
    EXPECT_FALSE(Offers("Promotion 1"));
    Press("Promotion 2");
    EXPECT_THAT(Logged(), testing::Contains("Open URL: https://example.com/valley"));
}

TEST_F(MainMenu, ASniperMissionAsksForARifleFirst) {
    Open();
    EXPECT_EQ(Value("call LevelManager.CheckMissionValidity 4"), false);  // the starting guns hold no rifle
    EXPECT_EQ(Value("call LevelManager.CheckMissionValidity 5"), true);
}

TEST_F(MainMenu, ALogoThatCannotBeCopiedLeavesNoFileAndTheMenuStillOpens) {
    // The blocked name is the logo's path with the process id and .tmp added, for example ending
    // in .mp4.4321.tmp. It matches because the game runs in the test's own process.
    const Path logo = userFolder.Location() / "Korvane_Logo_crossfade.mp4";
    // A folder where the copy's unfinished file would go makes the write fail.
    const Path blocker = fmt::format("{}.{}.tmp", logo.string(), getpid());
    std::filesystem::create_directories(blocker);
    Drive("pref firstTimeLanguage 1\nboot\nwait 4");
    EXPECT_EQ(Scenes::CurrentName(), "Menu 1");
    EXPECT_FALSE(std::filesystem::exists(logo));

    Quit();
    // The folder is empty, so a plain remove is enough to clear the way for the second start.
    std::filesystem::remove(blocker);
    Drive("boot\nwait 4");
    EXPECT_EQ(Scenes::CurrentName(), "Menu 1");
    EXPECT_TRUE(std::filesystem::exists(logo));  // the next start copies it
}

TEST_F(MainMenu, TheStoriesEndByThemselves) {
    Open();
    // No key or control is pressed in either story; time alone has to finish them.
    Drive("load GameIntro\nwait 19");
    EXPECT_EQ(Value("pref IntroWatched"), 1);
    Drive("load GameEnd\nwait 16");
    EXPECT_EQ(Scenes::CurrentName(), "Menu 1");
}

}  // namespace
}  // namespace korvane
