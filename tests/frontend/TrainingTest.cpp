#include "state/Identifiers.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

class Training : public DriveTest {
protected:
    void Enter() { Drive("mission 0\nwait 0.5"); }

    Json Wave(int index) { return Value("get TutorialManager.tutorialWave")[index]; }

    int Count(const std::vector<std::string>& lines, std::string_view text) {
        return static_cast<int>(std::ranges::count(lines, std::string(text)));
    }
};

TEST_F(Training, FingersClearEveryWaveAndTheRangeSendsThePlayerBack) {
    Enter();
    EXPECT_EQ(Value("pref TrainingDone"), 1);
    int targets = 0;
    for (const Json& wave : Value("get TutorialManager.tutorialWave")) targets += wave["targetsToKill"].get<int>();
    const Json texts = Drive("wait 3\ntexts")["texts"];
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const Json& text) {  // the bar counts the targets, not enemies
        return text["text"] == fmt::format("0 / {}", targets);
    })) << texts;
    const Json primary = Value("pref primaryWeaponGun"), secondary = Value("pref secWeaponGun");

    const Json grenades = Value("pref Grenades");
    const Json played = Drive("autoplay 120");
    EXPECT_EQ(played["scene"], "Menu 1");
    EXPECT_LT(played["seconds"], 60);
    const std::vector<std::string> log = Logged();
    EXPECT_EQ(Count(log, "STEP: 6, wave_1_complete"), 1);
    EXPECT_EQ(Count(log, "STEP: 7, wave_2_complete"), 1);
    EXPECT_GE(Count(log, "STEP: 8, wave_3_complete"), 2);  // the last wave's start, and the completion, repeated
    EXPECT_LT(Value("pref Grenades"), grenades);           // thrown at the targets that stand together
    EXPECT_EQ(Value("pref primaryWeaponGun"), secondary);
    EXPECT_EQ(Value("pref primaryWeaponGun"), static_cast<int>(AllGuns::M1911));  // the starting pair, exchanged
    EXPECT_EQ(Value("pref secWeaponGun"), static_cast<int>(AllGuns::Mp5));
}

TEST_F(Training, ATargetCountsOnceAndOnlyWhileItsWaveIsOn) {
    Enter();
    EXPECT_FALSE(Offers("Switch"));
    Drive("call 'Range/Targets/Near 2:TargetAI.ApplyDamage'");  // still lying down
    Drive("call 'Range/Targets/Near 2:TargetAI.ApplyDamage'");
    Drive("call 'Range/Targets/Near 1:TargetAI.ApplyDamage'");  // not in the first wave
    EXPECT_EQ(Wave(0)["killed"], 1);
    EXPECT_EQ(Wave(3)["killed"], 0);

    Drive(
        "call 'Range/Targets/Near 3:TargetAI.ApplyDamage'\ncall 'Range/Targets/Near 4:TargetAI.ApplyDamage'\nwait 2.1");
    EXPECT_EQ(Value("get TutorialManager.index"), 1);
    EXPECT_TRUE(Offers("Switch"));
    EXPECT_FALSE(Offers("Grenade"));
}

// The title card loads the range once, at once when skipped.
TEST_F(Training, TheTitleCardLoadsTheRangeOnce) {
    Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TrainingDone 1\npref TutorialComplete 1");
    Drive("load 'Menu 1'\nwait 1\npress Training\nwait 0.05");
    Logged();
    Drive("call MissionIntroManager.SkipPressed\nwait 0.05");
    EXPECT_EQ(Drive("idle 0")["scene"], "Tutorial");  // long before the card would have gone by itself
    Drive("wait 1");
    EXPECT_EQ(Count(Logged(), "LOADING MISSION"), 1);
}

// From the menu's own button, and back to it.
TEST_F(Training, SkippingReturnsAtOnceWithTheSameBookkeeping) {
    Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TrainingDone 1\npref TutorialComplete 1");
    Drive("load 'Menu 1'\nwait 1\npress Training\nwait 1.5");
    ASSERT_EQ(Drive("idle 0")["scene"], "Tutorial");
    Drive("press Skip");
    EXPECT_EQ(Drive("idle 0.1")["scene"], "Tutorial");
    EXPECT_EQ(Drive("idle 1")["scene"], "Menu 1");
    EXPECT_TRUE(Offers("Training"));
    EXPECT_EQ(Value("pref TrainingDone"), 1);
    EXPECT_EQ(Value("pref primaryWeaponGun"), static_cast<int>(AllGuns::M1911));  // the starting pair, exchanged
    EXPECT_EQ(Value("pref secWeaponGun"), static_cast<int>(AllGuns::Mp5));
    const std::vector<std::string> log = Logged();
    EXPECT_EQ(Count(log, "STEP: 8, wave_3_complete"), 0);
}

}  // namespace
}  // namespace korvane
