#include "platform/scene/Scenes.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// The small components, each where a screen of the game carries it.
class SmallWidgets : public DriveTest {
protected:
    void OpenMenu() {
        Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TrainingDone 1\npref TutorialComplete 1");
        Drive("load 'Menu 1'\nwait 2");
    }
    static SceneObject& Find(std::string_view path) {
        const Ref<SceneObject> object = FindObject(path);
        if (!object) throw std::runtime_error(fmt::format("no {}", path));
        return *object;
    }
    /// In -180 to 180 degrees.
    static float Yaw(const SceneObject& object) { return std::remainder(object.EulerAngles().y, 360.0f); }
};

TEST_F(SmallWidgets, TheMapsChapterButtonIsWhiteAndUsableAgainWithinASecond) {
    OpenMenu();
    Drive("press Play\nwait 1.5");
    SceneObject& button = Find("Menu/Map/Mission list/Footer/To the chapters");
    constexpr Color kGrey{0.4f, 0.4f, 0.4f, 0.5f};
    for (const float after : {0.0f, 0.37f, 0.81f}) {
        Drive(fmt::format("wait {}", after));
        button.Get<Button>()->interactable = false;
        button.Get<Image>()->color = kGrey;
        button.FindChild("Caption")->Get<Label>()->color = kGrey;
        Drive("wait 1");
        EXPECT_TRUE(button.Get<Button>()->interactable) << after;
        EXPECT_EQ(button.Get<Image>()->color, (Color{1, 1, 1, 1})) << after;
        EXPECT_EQ(button.FindChild("Caption")->Get<Label>()->color, (Color{1, 1, 1, 1})) << after;
    }
}

// A gun bought goes into a slot, and the slot's plate on its tile flickers as it appears.
TEST_F(SmallWidgets, AGunsSlotPlateFlickersAsItAppears) {
    Drive("pref StatstotalCash 2000");
    OpenMenu();
    Drive("press Shop\nwait 1.5\npress M1911S\nwait 0.3\npress ShopManagerNew.ConfirmPurchasePopup\nwait 0.3");
    const SceneObject& plate = *Find("Menu/Shop").FindDescendant("M1911S")->FindChild("Selection");
    ASSERT_FALSE(plate.IsActive());
    Drive("press ShopManagerNew.Purchase\nwait 0.1");
    ASSERT_TRUE(plate.IsActive());
    EXPECT_LT(plate.Get<Group>()->opacity, 0.5f);
    Drive("wait 0.5");
    EXPECT_EQ(plate.Get<Group>()->opacity, 1);
}

// The day's medal turns on its upright axis while the reward is shown, and is back at rest once it is hidden.
TEST_F(SmallWidgets, TheRewardMedalTurnsFromWhereItRestedEachTimeItIsShown) {
    Drive("pref FirstPlay 1");
    OpenMenu();
    Drive("press DailyBonusManager.ClaimBonus\nwait 0.25");
    SceneObject& reward = *Find("Menu").FindDescendant("Reward 1");
    SceneObject& medal = reward.Child(0);
    const float shown = Yaw(medal);
    Drive("wait 0.5");
    EXPECT_NEAR(Yaw(medal) - shown, 20, 1.5f);

    reward.SetActive(false);
    EXPECT_NEAR(Yaw(medal), 0, 0.01f);
    reward.SetActive(true);
    Drive("wait 0.25");
    EXPECT_NEAR(Yaw(medal), 10, 1.5f);  // no second start of twenty degrees back
}

TEST_F(SmallWidgets, TheOlderHudsBadgeKeepsItsShareOfTheScreensHeight) {
    struct Case {
        int height;
        float scale;
    };
    for (const Case c : {Case{600, 1}, Case{1200, 2}}) {
        SCOPED_TRACE(c.height);
        options.width = c.height * 16 / 9, options.height = c.height;
        Drive("load OlderHud\nwait 0.5");
        const Rect drawn = Find("Screen/Kills badge").Get<Frame>()->ScreenRect();
        EXPECT_NEAR(drawn.height, 30 * c.scale, 0.5f);
        EXPECT_NEAR(drawn.width, 30 * c.scale, 0.5f);
        Quit();
    }
}

// Each time the holder opens, one of its two buttons shows, and over many openings each has its turn.
TEST_F(SmallWidgets, OneOfTwoButtonsShowsAtRandomEachTimeTheirHolderOpens) {
    Drive("load test/ButtonShower\nwait 0.1");
    SceneObject& holder = Find("Screen/Holder");
    int firsts = 0;
    for (int opening = 0; opening < 40; ++opening) {
        holder.SetActive(true);
        const bool first = holder.FindChild("First")->IsActive();
        EXPECT_NE(first, holder.FindChild("Second")->IsActive()) << opening;
        firsts += first;
        holder.SetActive(false);
    }
    EXPECT_GT(firsts, 5);
    EXPECT_LT(firsts, 35);
}

TEST_F(SmallWidgets, TheOlderHudsGunsKeepTheirShareOfTheScreensWidth) {
    for (const int width : {1024, 2048, 768}) {
        SCOPED_TRACE(width);
        options.width = width, options.height = width * 9 / 16;
        Drive("load OlderHud\nwait 0.5");
        EXPECT_NEAR(Find("Weapons").LocalScale().x, width / 1024.0f, 1e-4f);
        Quit();
    }
}

}  // namespace
}  // namespace korvane
