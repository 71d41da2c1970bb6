#include "ai/vehicles/CarAI.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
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

/// Every banner, count and prompt that the mission shows on the way to its result is a term of the table, and so is
/// there in every language.
class Mission : public DriveTest, public testing::WithParamInterface<int> {
protected:
    Mission() { Drive(fmt::format("mission {}", GetParam())); }
    ~Mission() override {
        for (const std::string& line : Logged()) EXPECT_FALSE(Contains(line, "LOCALIZATION KEY NOT FOUND")) << line;
    }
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

using Column = DriveTest;

// Left alone, the gun trucks of the armoured column go on round their routes: nothing on the way holds one up.
TEST_F(Column, EveryGunTruckKeepsDrivingItsRoute) {
    Drive(fmt::format("pref playerDamage 0\nmission {}\nidle 3", static_cast<int>(k_SeaPortNight_CarGunners)));
    std::map<const CarAI*, std::pair<int, int>> trucks;  // the waypoint it makes for, and how many it has passed
    for (int second = 0; second < 90; ++second) {
        ASSERT_EQ(Drive("idle 1")["result"], "RUNNING");
        for (const Ref<CarAI>& truck : FindComponents<CarAI>()) {
            if (!truck->carSpawner) continue;
            auto [known, isNew] = trucks.try_emplace(truck.Get(), truck->wayPointIndex, 0);
            if (!isNew && known->second.first != truck->wayPointIndex) {
                known->second = {truck->wayPointIndex, known->second.second + 1};
            }
        }
    }
    ASSERT_GE(trucks.size(), 2);
    for (const auto& [truck, progress] : trucks) {
        EXPECT_GE(progress.second, 3) << truck->Object().Name() << " from " << truck->carSpawner->Object().Name();
    }
}

}  // namespace
}  // namespace korvane
