/*
 * Works the older level select through its scenes, with preferences set before each load because
 * the scenes read them as they start. Presses and direct calls change the selected campaign, the
 * panels and the saved values. Results are read back as preferences, as component fields, or
 * straight from static values that the controllers share.
 */
#include "frontend/legacy/TemplateMembers.h"
#include "platform/scene/Scenes.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// The older level select built of pictures, worked by presses.
class OlderMembers : public DriveTest {
protected:
    void Press(std::string_view what) { Drive(fmt::format("press '{}'\nwait 0.8", what)); }
    // A preference never written reads as 0, so this cannot tell a missing value from a saved
    // zero.
    int Pref(std::string_view key) {
        const Json value = Value(fmt::format("pref {}", key));
        return value.is_null() ? 0 : value.get<int>();
    }
};

TEST_F(OlderMembers, EachGridOpensAsManyLevelsAsItsCampaignHolds) {
    Drive("pref campaign1Completed 3\npref campaign2Completed 5\nload OlderLevels\nwait 0.3");
    EXPECT_EQ(Pref("campaign8Completed"), 1) << "a campaign never played opens its first level";
    EXPECT_EQ(Value("get Campaign2_Unlock.count"), 5);
    EXPECT_TRUE(Offers("3"));
    EXPECT_FALSE(Offers("4"));

    Press("Tab 2");  // its grid slides over the first
    EXPECT_EQ(*Compaign1Controller::compaingSelected, 2);
    EXPECT_TRUE(Offers("5"));
    EXPECT_FALSE(Offers("6"));
    // The button's number becomes the current level, and the selected tab decides the scene: level
    // 5 of campaign 2 plays in GamePlay2.
    Press("5");
    EXPECT_EQ(Scenes::CurrentName(), "GamePlay2");
    EXPECT_EQ(Pref("currentLevel"), 5);
}

TEST_F(OlderMembers, TheSettingsRiseAndGoAndTheLaterTabsStayLocked) {
    // OlderMenu is loaded first because its start raises the second campaign to 16 levels, the
    // state this test needs.
    Drive("pref soundfx 1\nload OlderMenu\nwait 0.2\nload OlderLevels\nwait 0.3");
    EXPECT_EQ(Pref("campaign2Completed"), 16);
    Press("Tab 3");
    EXPECT_EQ(*Compaign1Controller::compaingSelected, 1) << "sixteen levels do not open the third tab";
    EXPECT_EQ(Value("get Compaign3Controller.isLocked"), true);

    EXPECT_FALSE(Offers("Developer"));
    Press("Settings");
    EXPECT_EQ(*TextureController::texturestate, 2);
    EXPECT_TRUE(Offers("Developer"));
    // The music setting is not fixed beforehand, so the expected value follows from the one found:
    // 1 turns into 2, anything else into 1. The sound was set to 1 and must become 2.
    const int music = Pref("music");
    Press("Music");
    Press("Sound");
    EXPECT_EQ(Pref("music"), music == 1 ? 2 : 1);
    EXPECT_EQ(Pref("soundfx"), 2);
    Press("Back");
    EXPECT_FALSE(Offers("Developer"));
    Press("Play");
    EXPECT_EQ(*TextureController::texturestate, 1);
}

TEST_F(OlderMembers, ALevelButtonFollowsOnlyTheFirstFiveCampaignsEachFrame) {
    Drive("load OlderLevels\nwait 0.3");
    EXPECT_EQ(Value("get LevelButtonClicker.levelName"), "GamePlay1");
    EXPECT_EQ(Value("get LevelButtonClicker.loadlevel"), 1);
    Drive("set LevelButtonClicker.loadcampaign 3\nwait 0.1");
    EXPECT_EQ(Value("get LevelButtonClicker.levelName"), "GamePlay3");
    // Campaign 7 is outside the five that are followed, so the name keeps its last value,
    // GamePlay3.
    Drive("set LevelButtonClicker.loadcampaign 7\nwait 0.1");
    EXPECT_EQ(Value("get LevelButtonClicker.levelName"), "GamePlay3");
}

TEST_F(OlderMembers, ACustomButtonSendsItsMessageOnlyAfterItsDelay) {
    Drive("load OlderLevels\nwait 0.3");
    EXPECT_EQ(Value("get CustomButton.functionname"), "SelectMission");
    // After 0.1 seconds the old scene must still be there; after 0.5 in all the message has gone
    // out and the next scene is loaded.
    Drive("call CustomButton.OnTap\nwait 0.1");
    EXPECT_EQ(Scenes::CurrentName(), "OlderLevels");
    Drive("wait 0.4");
    EXPECT_EQ(Scenes::CurrentName(), "selectMission");
}

TEST_F(OlderMembers, TheTemplateMenuOffersAnAdvertForALockedMap) {
    Drive("load OlderMenu\nwait 1.2\npress Play\nwait 0.2\npress '>'\nwait 0.2");
    EXPECT_TRUE(Offers("Select"));
    // The lock is written after the load, since the menu's start opens every map and would
    // overwrite it. UnlockMaps then brings the shown controls up to date.
    Drive("pref level2Unlock 0\ncall MenuController1.UnlockMaps\nwait 0.1");
    EXPECT_TRUE(Offers("Watch video"));
    EXPECT_FALSE(Offers("Select"));
    // Calls the reward directly, in place of a video watched to its end.
    Drive("call MenuController1.UnlokMapReward\nwait 0.1");
    EXPECT_TRUE(Offers("Select"));
    EXPECT_EQ(Pref("level2Unlock"), 1);
}

}  // namespace
}  // namespace korvane
