/*
 * Presses through the older template menu, its map and gun carousels and the level select, and
 * checks what they save. The menu's start writes preferences of its own, so tests set theirs
 * before the load to see which survive. Level and mission buttons also set the current mission in
 * the shared game state, which is compared with the scene that opens. The last test visits the
 * older screens in turn and makes sure that the live game's save is unchanged.
 */
#include "frontend/legacy/TemplateMenus.h"

#include "platform/scene/Scenes.h"
#include "state/GameState.h"
#include "state/MissionFacts.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// The older template menu and its level select, worked by presses.
class OlderMenus : public DriveTest {
protected:
    // Waits after each press, so repeated presses move a carousel one step at a time.
    void Press(std::string_view what, int times = 1) {
        for (int i = 0; i < times; ++i) Drive(fmt::format("press '{}'\nwait 0.2", what));
    }
    // Missing preferences come back as 0, so an expected 1 proves that something wrote the value.
    int Pref(std::string_view key) {
        const Json value = Value(fmt::format("pref {}", key));
        return value.is_null() ? 0 : value.get<int>();
    }
};

TEST_F(OlderMenus, TheTemplateMenuOpensEveryMapAndGunWheneverItStarts) {
    // Map 3 and gun 5 are locked on purpose and the other locks left unwritten; the start must
    // turn both kinds into 1. The second campaign likewise rises from 2 to 16.
    Drive("pref level3Unlock 0\npref gun5Unlock 0\npref currentMap 3\npref campaign2Completed 2");
    Drive("load OlderMenu\nwait 0.2");
    for (const char* key :
         {"level2Unlock", "level3Unlock", "level8Unlock", "gun1Unlock", "gun5Unlock", "gun20Unlock"}) {
        EXPECT_EQ(Pref(key), 1) << key;
    }
    EXPECT_EQ(Pref("campaign2Completed"), 16);
    EXPECT_EQ(Value("get MenuController1.mapIndex"), 3);
    // The level panel is not up at once. It follows within the next second, and for the map saved
    // as current, 3.
    EXPECT_EQ(Value("get MenuController1.levelGui"), false);
    Drive("wait 1");
    EXPECT_EQ(Value("get MenuController1.levelPanel"), 3);
}

TEST_F(OlderMenus, TheCarouselsMoveWithinTheirEnds) {
    Drive("load OlderMenu\nwait 1.2");
    Press("Play");
    EXPECT_FALSE(Offers("<"));
    Press(">", 7);
    // Index 7 is the last map, where the forward arrow disappears. Four steps back give 7 - 4 = 3,
    // the number that Select saves.
    EXPECT_EQ(Value("get MenuController1.mapIndex"), 7);
    EXPECT_FALSE(Offers(">"));
    Press("<", 4);
    Press("Select");
    EXPECT_EQ(Pref("currentMap"), 3);
    EXPECT_EQ(Value("get MenuController1.levelGui"), false);
    Drive("wait 1.1");
    EXPECT_EQ(Value("get MenuController1.levelPanel"), 3);

    Press("Weapons");
    // Two steps lead to gun 3, so the row starts at gun 1, and two steps back reach the end where
    // the back arrow disappears.
    Press(">", 2);
    Press("Select");
    EXPECT_EQ(Pref("selectedGun"), 3);
    // The gun just chosen can't be selected again.
    EXPECT_FALSE(Offers("Select"));
    Press("<", 2);
    EXPECT_FALSE(Offers("<"));
    Press("Back");
    EXPECT_EQ(Value("get MenuController1.mainGui"), true);
}

TEST_F(OlderMenus, ALevelButtonPlaysItsLevelInTheCampaignScene) {
    Drive("load OlderMenu\nwait 1.2");
    Press("12");
    Drive("wait 0.5");
    EXPECT_EQ(Scenes::CurrentName(), "GamePlay1");
    EXPECT_EQ(Pref("currentLevel"), 12);
    // The scene alone is not enough: the mission in the game state must belong to that same scene.
    EXPECT_EQ(FactsOfMission(GameState::GetInstance().currentMission).scene, "GamePlay1");
}

TEST_F(OlderMenus, TheLevelSelectKeepsItsLocksAndToggles) {
    // Music at 0 counts as not yet set and becomes 1, while the sound's 2 is a real choice and
    // must be kept.
    Drive("pref music 0\npref soundfx 2\nload OlderMenu\nwait 1.2");
    Press("Levels");
    Drive("wait 0.3");
    EXPECT_EQ(Scenes::CurrentName(), "selectMission");
    EXPECT_EQ(Pref("music"), 1);
    EXPECT_EQ(Pref("soundfx"), 2);
    EXPECT_EQ(Pref("campaign4Completed"), 1);

    // Sixteen levels of the second campaign are not enough for the third and fourth tabs.
    EXPECT_FALSE(Offers("Campaign 3"));
    EXPECT_FALSE(Offers("Campaign 4"));
    Press("Campaign 2");
    EXPECT_EQ(*Compaign1Controller::compaingSelected, 2);
    EXPECT_TRUE(Offers("1"));  // the second campaign plays in the compound by day

    Press("Settings");
    // The captions name the present state, so pressing "Music: On" turns it off. In the
    // preferences 1 is on and 2 is off.
    Press("Music: On");
    Press("Sound: Off");
    EXPECT_EQ(Pref("music"), 2);
    EXPECT_EQ(Pref("soundfx"), 1);
    Press("Play");
    // Play also goes back to the first campaign, which is why level 16 then opens GamePlay1 and
    // not the second campaign's scene.
    EXPECT_EQ(*Compaign1Controller::compaingSelected, 1);
    Press("16");
    Drive("wait 0.5");
    EXPECT_EQ(Scenes::CurrentName(), "GamePlay1");
}

TEST_F(OlderMenus, ATestButtonStartsItsMission) {
    // Each caption is also the name of the scene that must open. The missions' numbers run one
    // ahead of the captions: "Office 1" starts k_Office2.
    const struct {
        const char* button;
        AllMissions mission;
    } kButtons[] = {{"Office", k_Office1}, {"Office 1", k_Office2}, {"Office 2", k_Office3}, {"Prison", k_Prison1}};
    for (const auto& [button, mission] : kButtons) {
        // The menu is loaded anew for every button, because the press before it left for a
        // mission.
        Drive("load OlderMenu\nwait 1.2");
        Press(button);
        Drive("wait 0.5");
        EXPECT_EQ(Scenes::CurrentName(), button);
        EXPECT_EQ(GameState::GetInstance().currentMission, mission) << button;
    }
}

// A new player who wanders through every older screen finds the live game as the first run left it.
TEST_F(OlderMenus, TheOlderScreensLeaveTheLiveGoodsLoadoutAndSaveAlone) {
    // A real boot, with no preferences set by hand, so that the goods and weapons compared are
    // those the game itself hands out.
    Drive("boot\nwait 3\npress English\nwait 0.5");
    const std::vector<std::string> keys = {
        "StatstotalCash",   "StatstotalMedals",     "Grenades",           "HasArmor",     "primaryWeaponGun",
        "secWeaponGun",     "WeaponPurchasedM1911", "WeaponPurchasedMp5", "ShopTutorial", "TrainingDone",
        "MissionsCompleted"};
    std::map<std::string, Json> before;
    // Kept as raw values, where a key never written is null. A screen that merely creates such a
    // key is caught as well.
    for (const std::string& key : keys) before[key] = Value("pref " + key);

    for (const char* scene :
         {"OlderMenu", "selectMission", "OlderLevels", "OlderShop", "OlderLoadout", "OlderMissions", "OlderHud"}) {
        Drive(fmt::format("load {}\nwait 1.5", scene));
    }
    Drive("load OlderShop\nwait 0.5");
    Press("Secondary: M1911");  // nothing bought: the older shop's own slots only
    Drive("load 'Menu 1'\nwait 2");
    for (const std::string& key : keys) EXPECT_EQ(Value("pref " + key), before[key]) << key;
    EXPECT_TRUE(Offers("Shop")) << "the shop's first visit is still next";
}

}  // namespace
}  // namespace korvane
