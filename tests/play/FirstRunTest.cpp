#include "platform/core/Random.h"
#include "state/Identifiers.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// A new player, from an empty user folder, who only taps what is on the screen.
class FirstRun : public DriveTest {
protected:
    void Press(std::string_view what, float wait = 0.5f) { Drive(fmt::format("press '{}'\nwait {}", what, wait)); }
    void Back() { Drive("key Escape down\nkey Escape up\nwait 0.4"); }
    Json Pref(std::string_view key) { return Value(fmt::format("pref {}", key)); }

    Json Controls() { return Drive("controls")["controls"]; }
    /// Only the one control that the tutorial points at can be pressed.
    void ExpectOnlyOffered(std::string_view name) {
        const Json controls = Controls();
        ASSERT_EQ(controls.size(), 1) << controls;
        EXPECT_EQ(controls[0]["name"], name);
    }
};

TEST_F(FirstRun, OneRoadFromTheLanguageToAWonMissionThatOutlivesARestart) {
    Drive("boot\nwait 3");
    Press("English");
    EXPECT_EQ(Pref("InterfaceLanguage"), "English");

    // The shop's first visit: two guns, which the tutorial pays for out of the starting cash.
    ExpectOnlyOffered("Shop");
    Press("Shop", 1.5f);
    for (const std::string_view gun : {"M1911", "Mp5"}) {
        Press(gun, 0.3f);
        Press("ShopManagerNew.ConfirmPurchasePopup", 0.3f);
    }
    EXPECT_EQ(Pref("ShopTutorial"), 1);

    // It goes on by itself to the range, and the range back to the menu.
    const Json trained = Drive("wait 1\nautoplay 120");
    EXPECT_EQ(trained["scene"], "Menu 1");
    EXPECT_EQ(Pref("TrainingDone"), 1);
    Drive("wait 1");
    ExpectOnlyOffered("Play");

    // The map ends the tutorial, and the first mission of the build opens with the story.
    Press("Play", 1);
    EXPECT_EQ(Pref("TutorialComplete"), 1);
    Press("Mission 1", 2.5f);
    Drive("wait 19");
    EXPECT_EQ(Drive("idle 0")["scene"], "Prison");
    EXPECT_EQ(Pref("IntroWatched"), 1);
    Drive("wait 2");
    ASSERT_EQ(Drive("autoplay 400")["result"], "SUCCESS");
    Drive("wait 6");
    Press("GUIManagerInGame.Menu", 2);
    EXPECT_EQ(Pref("MissionsCompleted"), 1);

    // Back in the menu the daily bonus waits, and then the winnings buy an upgrade.
    Press("Claim day", 1);
    Press("Close", 1);
    const int cash = Pref("StatstotalCash");
    Press("Shop", 1.5f);
    Press("M1911", 0.3f);
    Press("ShopManagerNew.ConfirmPurchasePopup", 0.3f);
    Press("ShopManagerNew.Purchase", 0.3f);
    EXPECT_EQ(Pref("WeaponLevelM1911"), 2);
    const int spent = cash - Pref("StatstotalCash").get<int>();
    EXPECT_GT(spent, 0);
    Back();

    Quit();
    Drive("boot\nwait 3");
    EXPECT_TRUE(Offers("Play"));
    EXPECT_TRUE(Offers("Shop"));  // no tutorial, no language question
    EXPECT_FALSE(Offers("English"));
    for (const std::string_view done : {"ShopTutorial", "TrainingDone", "TutorialComplete", "IntroWatched"}) {
        EXPECT_EQ(Pref(done), 1) << done;
    }
    EXPECT_EQ(Pref("MissionsCompleted"), 1);
    EXPECT_EQ(Pref("WeaponLevelM1911"), 2);
    EXPECT_EQ(Pref("WeaponPurchasedMp5"), 1);
    EXPECT_EQ(Pref("StatstotalCash"), cash - spent);
}

// Every control of the main panel that opens something is left again by the back key, one layer at a time.
TEST_F(FirstRun, EveryPanelIsLeftByTheBackKey) {
    Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TrainingDone 1\npref TutorialComplete 1");
    Drive("load 'Menu 1'\nwait 1.5");
    std::vector<std::string> doors;
    for (const Json& control : Controls()) {
        if (control["operation"] != "Tutorial.RunTutorial") doors.push_back(control["name"]);
    }
    ASSERT_GE(doors.size(), 10);
    for (const std::string& door : doors) {
        Press(door, 1);
        EXPECT_FALSE(Offers("Training")) << door << " opened nothing over the main panel";
        EXPECT_FALSE(Controls().empty()) << door;
        for (int backs = 0; backs < 3 && !Offers("Training"); ++backs) Back();
        EXPECT_TRUE(Offers("Training")) << "the back key does not leave " << door;
    }
}

// Ten minutes of a child at the menu: every press and back key leaves a way on, and no balance below zero.
TEST_F(FirstRun, TenMinutesOfRandomPressesFindNoDeadEnd) {
    Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TrainingDone 1\npref TutorialComplete 1");
    // Past the first start's grants, so that these balances are the ones the menu shows.
    Drive("pref firstTimeLoaded 1\npref StatstotalCash 900\npref StatstotalMedals 12\nload 'Menu 1'\nwait 1");
    ASSERT_EQ(Pref("StatstotalCash"), 900);
    RandomStream chance(11);
    constexpr float kStepSeconds = 0.4f;
    for (int step = 0; step < static_cast<int>(600 / kStepSeconds); ++step) {
        if (Drive("idle 0")["scene"] != "Menu 1") Drive("wait 3\nload 'Menu 1'\nwait 1");  // a mission was started
        Json controls = Controls();
        for (int tries = 0; controls.empty() && tries < 10; ++tries) controls = Drive("wait 0.5\ncontrols")["controls"];
        ASSERT_FALSE(controls.empty()) << "nothing to press after step " << step;

        const Json& control = controls[chance.Range(0, static_cast<int>(controls.size()))];
        const std::string operation = control.value("operation", "");
        if (Contains(operation, "QuitApplication") || chance.Range(0, 5) == 0) {
            Back();
        } else {
            Try(fmt::format("press '{}'", control["name"].get<std::string>()));
            Drive(fmt::format("wait {}", kStepSeconds));
        }
        ASSERT_GE(Pref("StatstotalCash"), 0) << "after " << control;
        ASSERT_GE(Pref("StatstotalMedals"), 0) << "after " << control;
    }
}

}  // namespace
}  // namespace korvane
