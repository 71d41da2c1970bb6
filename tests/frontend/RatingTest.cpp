#include "support/DriveTest.h"

namespace korvane {
namespace {

constexpr std::string_view kStore = "https://store.example/korvane";

class Rating : public DriveTest {
protected:
    Rating() { options.settings = {fmt::format("links.otherStore={}", kStore)}; }

    /// Opens the menu as a player who has the first run behind him, and answers whether it asked for a rating.
    bool MenuAsks() {
        Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TrainingDone 1\npref TutorialComplete 1");
        Drive("load 'Menu 1'\nwait 0.3");
        return Offers("RateScript.Rate");
    }

    std::vector<int> StartsThatAsk(int starts) {
        std::vector<int> asked;
        for (int start = 1; start <= starts; ++start) {
            if (MenuAsks()) asked.push_back(start);
        }
        return asked;
    }
};

// The menu asks on every sixth start until it is told "later" or "never"; the back key says "later".
TEST_F(Rating, TheMenuAsksEverySixthStartUntilPutOff) {
    EXPECT_EQ(StartsThatAsk(6), std::vector{6});
    Drive("press RateScript.Rate");
    EXPECT_THAT(Logged(), testing::Contains(fmt::format("Open URL: {}", kStore)));
    EXPECT_EQ(StartsThatAsk(6), std::vector{6});
    Drive("key Escape down\nkey Escape up\nwait 0.3");
    EXPECT_FALSE(Offers("RateScript.Rate"));
    EXPECT_EQ(Value("pref rateComplete"), 1);
    EXPECT_TRUE(StartsThatAsk(12).empty());
}

TEST_F(Rating, NoStoreNoQuestion) {
    options.settings.clear();
    EXPECT_TRUE(StartsThatAsk(7).empty());
}

// After every third won mission, until the player answers.
TEST_F(Rating, AThirdWinAsksAndAnAnswerEndsIt) {
    Drive("pref missionsSucceeded 2\nmission 4\nwait 2");
    ASSERT_EQ(Drive("autoplay 400")["result"], "SUCCESS");
    Drive("wait 4");
    EXPECT_EQ(Value("pref missionsSucceeded"), 3);
    ASSERT_TRUE(Offers("RatePopUpScript.RateYesPressed"));
    Drive("press RatePopUpScript.RateYesPressed\nwait 0.3");
    EXPECT_THAT(Logged(), testing::Contains(fmt::format("Open URL: {}", kStore)));
    EXPECT_EQ(Value("pref Rated"), 1);
    EXPECT_FALSE(Offers("RatePopUpScript.RateYesPressed"));

    Drive("pref missionsSucceeded 5\ncall RatePopUpScript.CheckAndShowPopup");
    EXPECT_FALSE(Offers("RatePopUpScript.RateYesPressed"));
    EXPECT_EQ(Value("pref missionsSucceeded"), 6);
}

}  // namespace
}  // namespace korvane
