#include "platform/scene/Engine.h"
#include "state/GameState.h"
#include "state/MissionFacts.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// Every mission whose waves have been written, read from the baked table.
std::vector<int> ExistingMissions() {
    const Engine engine;
    const GameState& state = GameState::GetInstance();
    std::vector<int> missions;
    for (int number = k_Prison1; number <= kLastMission; ++number) {
        const auto mission = static_cast<AllMissions>(number);
        if (state.GetLevelData(mission) || !state.GetEndlessData(mission).empty()) missions.push_back(number);
    }
    return missions;
}

class Mission : public DriveTest, public testing::WithParamInterface<int> {
protected:
    Mission() { Drive(fmt::format("mission {}", GetParam())); }
};

TEST_P(Mission, ADecentPlayerSucceeds) {
    if (!IsEndlessMission(GetParam())) {
        EXPECT_EQ(Drive("autoplay 600")["result"], "SUCCESS");
        return;
    }
    Json outcome = Drive("autoplay 30");
    for (int round = 0; round < 12 && outcome["wave"] < 4; ++round) outcome = Drive("autoplay 30");
    EXPECT_GE(outcome["wave"], 4);
}

TEST_P(Mission, AnIdlePlayerDoesNot) { EXPECT_NE(Drive("idle 120")["result"], "SUCCESS"); }

INSTANTIATE_TEST_SUITE_P(Campaign, Mission, testing::ValuesIn(ExistingMissions()), testing::PrintToStringParamName());

using FirstMission = DriveTest;

TEST_F(FirstMission, IsWonWithTheStartingGuns) {
    // A save that already owns a gun is not given the upgrades that the campaign would have paid for.
    EXPECT_EQ(Drive("pref WeaponPurchasedM1911 1\nmission 4\nautoplay 600")["result"], "SUCCESS");
}

}  // namespace
}  // namespace korvane
