/*
 * Walks the menu and three panels opened from it in each of kLanguages, at 1024 by 768 and at 2520
 * by 1080, and fails on a text that the drive reports as clipped. The steps form a chain in which
 * a drive closes one panel and opens the next, so their order matters. The achievements are left
 * again at the end, so that the next language starts from the menu.
 */
#include "platform/core/Calendar.h"
#include "platform/text/Localisation.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

class RewardScreens : public DriveTest {
protected:
    void ExpectNothingClipped(std::string_view where) {
        // The array is kept in a local because looping straight over a member of a temporary
        // result would, before C++23, leave the loop with a dangling reference.
        const Json texts = Drive("texts")["texts"];
        for (const Json& text : texts) EXPECT_EQ(text["clipped"], false) << where << ": " << text;
    }
};

TEST_F(RewardScreens, NoTextIsClippedInAnyLanguageOrShape) {
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2520, 1080}}) {
        Quit();
        options.width = width;
        options.height = height;
        options.now = Calendar::Parse("2026-12-29T10:00:00");
        Drive(
            "pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\npref FirstPlay 1\n"
            "pref ACHIEVEMENT_DB_totalKills 60\nload 'Menu 1'\nwait 2.5\n"
            "call DailyBonusManager.CloseDailyRewardPanel\nwait 0.2");
        for (const std::string_view language : kLanguages) {
            const std::string where = fmt::format("{} at {}x{}", language, width, height);
            Drive(fmt::format("language {}\nwait 0.1", language));
            ExpectNothingClipped(where + ", the menu");
            Drive("press DailyBonusManager.OpenDailyRewardPanel\nwait 0.5");
            ExpectNothingClipped(where + ", the daily bonus");
            Drive("call DailyBonusManager.CloseDailyRewardPanel\npress StarterPackManager.starterBtnClick\nwait 0.5");
            ExpectNothingClipped(where + ", the starter pack");
            Drive("call StarterPackManager.starterBtnClick false\npress GUIManager.ShowAchievements\nwait 0.5");
            ExpectNothingClipped(where + ", the achievements");
            Drive("press AchievementsUI.Back\nwait 0.3");
        }
    }
}

}  // namespace
}  // namespace korvane
