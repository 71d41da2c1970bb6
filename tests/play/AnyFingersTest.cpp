#include "support/DriveTest.h"

// A player who knows nothing of the game: random taps, drags, several fingers, keys, mouse and the back key, mostly on
// the controls that show, in the places where a player spends his time. `scripts/fingers` does the same at length in
// every scene and mission.
namespace korvane {
namespace {

struct Start {
    const char* name;
    const char* commands;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

const Start kStarts[] = {
    {"FirstRun", "load SplashScene"},
    {"Menu", "pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\nload 'Menu 1'"},
    {"Training", "mission 0"},
    {"StoryMission", "mission 4"},
    {"EndlessMission", "mission 43"},
    {"OlderScreens", "load OlderMenu"},
};

class AnyFingers : public DriveTest, public testing::WithParamInterface<Start> {};

TEST_P(AnyFingers, CountNoFault) {
    constexpr int kSeconds = 40;
    int played = 0, seed = 1;
    while (played < kSeconds && seed < 20) {
        Drive(GetParam().commands);
        const Json outcome = Drive(fmt::format("fingers {} {}", kSeconds - played, seed++));
        played += outcome["seconds"].get<int>();
        EXPECT_GT(outcome["gestures"], 0);
        // The game was quit, or taken far from where it began: it starts again on the same save.
        if (outcome["quit"] == true || outcome["left"] == true) Quit();
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Play, AnyFingers, testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvane
