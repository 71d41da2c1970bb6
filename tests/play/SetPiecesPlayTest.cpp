#include "ai/allies/CoopAI.h"
#include "ai/weapons/NPCAttack.h"
#include "drive/autoplay/Loadout.h"
#include "platform/animation/Animator.h"
#include "platform/core/Enum.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PropertyList.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/tables/MissionDetails.h"
#include "support/DriveTest.h"

// Each mechanic in a small scene of its own, played through the mission controller and the in-mission screen: the
// autoplayer wins it, and a player who does nothing loses it in the mechanic's own way.
namespace korvane {
namespace {

struct Guard {
    const char* preset;
    Vec3 at;
    float yaw = 180;
    const char* target = nullptr;  ///< a tag that it goes for rather than the player
};
using Wave = std::vector<Guard>;

struct SetPiece {
    const char* scene;
    AllMissions mission;
    std::vector<Wave> waves;
    /// What the player who does nothing is told, if anything, and how long after it the mission is lost.
    const char* failureBanner;
    float failureDelay;
    /// When the mission is lost, counted from the start of play; 0 where that depends on the enemies.
    float failsAfter;
    /// Whether waiting loses it at all.
    bool isLostByWaiting = true;
    /// The vehicle that the player rides throughout, if any.
    const char* ride = nullptr;
    /// Whether the guards are all to be cut down with the knife.
    bool byKnife = false;
    /// Whether a player who does nothing is lost by being shot where he stands, as a rider is.
    bool isLostByDying = false;
};

void PrintTo(const SetPiece& piece, std::ostream* out) { *out << piece.scene; }

constexpr float kIntro = 3.5f;  // the intro camera's flight and its last second

const SetPiece kSetPieces[] = {
    {"Bombs", k_TunnelBombs, {{{"Normal1", {6, 0, 34}}, {"Normal1", {-10, 0, 40}, 150}}}, "", 0, kIntro + 75},
    {"Hostages",
     k_JungleDay_Hostages,
     {{{"Normal1", {-2, 0, 26}}}, {{"Normal1", {16, 0, 50}, 200}}},
     "The Hostage was killed!",
     2,
     0},
    {"Boss", k_CompoundNight_Boss, {{{"Normal1", {-8, 0, 34}}, {"Normal1", {8, 0, 36}}}}, "", 0, 0},
    {"Targets",
     k_TunnelDestruction,
     {{{"Normal1", {4, 0, 36}}, {"Normal1", {-8, 0, 46}}}, {{"Normal1", {20, 0, 50}}}},
     "You ran out of time!",
     2,
     92},
    {"Packages",
     k_TunnelCollection,
     {{{"Normal1", {-4, 0, 36}}}, {{"Normal1", {20, 0, 50}}}, {{"Normal1", {-20, 0, 50}}}},
     "",
     0,
     0,
     true,
     nullptr,
     false,
     true},
    {"Convoy",
     k_SeaPortNight_CarProtect,
     {{{"Cover1", {12, 0, 26}, 250, "Car"}, {"Cover1", {-10, 0, 22}, 100, "Car"}},
      {{"Cover1", {-26, 0, 42}, 135, "Car"}, {"Cover1", {-2, 0, 42}, 230, "Car"}}},
     "Vehicle has been destroyed",
     2,
     0},
    {"Getaway",
     k_JungleNight_Getaway,
     {{{"Normal1", {14, 0, 30}, 230}, {"Normal1", {-4, 0, 44}, 180}}, {{"Normal1", {-22, 0, 54}, 160}}},
     "",
     0,
     0,
     false,
     "GetawayJeep"},
    {"Escape",
     k_SeaPortNight_Escape,
     {{{"Cover1", {8, 0, 24}, 200, "Car"}, {"Cover1", {-6, 0, 26}, 160, "Car"}},
      {{"Cover1", {20, 0, 30}, 230, "Car"}, {"Cover1", {16, 0, 36}, 200, "Car"}},
      {{"Cover1", {-8, 0, 48}, 160, "Car"}, {"Cover1", {2, 0, 50}, 200, "Car"}}},
     "",
     0,
     0,
     true,
     "VehicleEscape",
     false,
     true},
    {"Shipments",
     k_SeaPortFirst,
     {{{"Normal1", {6, 0, 36}}, {"Normal1", {18, 0, 38}, 200}}, {{"Normal1", {-10, 0, 50}, 160}}},
     "",
     0,
     0,
     false},
    {"Gunners", k_CompoundDay_Gunners, {{{"Normal1", {8, 0, 34}}, {"Normal1", {-10, 0, 40}, 150}}}, "", 0, 0, false},
    {"Goggles", k_TunnelDark, {{{"Normal1", {-6, 0, 30}}, {"Normal1", {8, 0, 40}, 200}}}, "", 0, 0, false},
    {"Knife",
     k_JungleNight_First,
     {{{"Normal1", {-4, 0, 24}, 90}, {"Normal1", {8, 0, 36}, 270}}},
     "",
     0,
     0,
     false,
     nullptr,
     true},
    {"Sniper",
     k_SeaPortSniper,
     {{{"Normal1", {-12, 0, 44}, 180, "Target1"},
       {"Normal1", {10, 0, 50}, 200, "Target1"},
       {"Normal1", {2, 0, 54}, 170, "Target1"}}},
     "",
     0,
     0},
    {"Overwatch",
     k_JungleNight_Sniper,
     {{{"Normal1", {-2, 0, 50}, 170, "Target1"},
       {"Normal1", {14, 0, 48}, 220, "Target1"},
       {"Normal1", {16, 0, 36}, 250, "Target1"}}},
     "",
     0,
     0},
    {"Drone", k_Office2, {}, "", 0, 0, false},
};

std::vector<SetPiece> LostByWaiting() {
    std::vector<SetPiece> pieces;
    std::ranges::copy_if(kSetPieces, std::back_inserter(pieces), &SetPiece::isLostByWaiting);
    return pieces;
}

class SetPiecePlay : public DriveTest, public testing::WithParamInterface<SetPiece> {
protected:
    SetPiecePlay() { Begin(); }

    /// Loads the scene as its mission is started from the map, with the guns that the campaign has paid for by then
    /// and the set piece's waves for its enemies.
    void Begin() {
        const SetPiece& piece = GetParam();
        Game();
        drive::EquipWhatTheCampaignHasPaidFor(piece.mission);
        GameState& state = GameState::GetInstance();
        Json table = LoadPropertyList("Plists/GameConfigurations");
        Json terrorists = Json::array();
        for (const Wave& wave : piece.waves) {
            Json entries = Json::array();
            for (const Guard& guard : wave) {
                entries.push_back({{"difficulty", guard.preset},
                                   {"position", fmt::format("{},{},{}", guard.at.x, guard.at.y, guard.at.z)},
                                   {"rotation", fmt::format("0,{},0", guard.yaw)}});
                if (guard.target) entries.back()["targetTag"] = guard.target;
            }
            terrorists.push_back(entries);
        }
        table[std::string(NameOf(piece.mission))] = {{"Terrorists", terrorists}};
        state.allGamesConfiguration = LevelConfiguration(table);

        const MissionDetails& catalogue = MissionDetails::GetInstance();
        const int position = catalogue.GetMissionNumberFromEnum(piece.mission);
        state.currentMission = piece.mission;
        state.isInTutorial = false;
        state.currentMissionTitle = catalogue.missionsList[position - 1].title;
        kCurrentLevel.Set(position);
        Drive(fmt::format("pref autofire 0\nload test/{}", piece.scene));
    }

    bool Shows(std::string_view text) { return Contains(Drive("texts").dump(), text); }
};

// Each win rule asks for the mechanic's work as well as the kills, so a success is the work done. A rider is still in
// his seat at the end, and an ally has joined in: his shots hurt no hostage, or the mission would be lost.
TEST_P(SetPiecePlay, ADecentPlayerSucceeds) {
    const bool gunners = GetParam().mission == k_CompoundDay_Gunners;
    if (gunners) {
        ASSERT_TRUE(FindObject("Gun truck/Gunner"));
    }
    EXPECT_EQ(Drive("autoplay 240")["result"], "SUCCESS");
    if (const auto ally = FindComponent<CoopAI>()) {
        EXPECT_GT(ally->Get<NPCAttack>()->bulletCounter, 0);
    }
    if (gunners) {
        EXPECT_FALSE(FindObject("Gun truck/Gunner")) << "the gunner in the back went down too";
    }
    if (GetParam().mission == k_TunnelDark) {
        EXPECT_TRUE(FPSPlayer::Find()->PlayerWeaponsComponent->switchGoggle) << "he fought on in the dark";
    }
    if (GetParam().byKnife) {
        EXPECT_EQ(GameState::GetInstance().currentWeapon, AllGuns::Knife) << "the win asks for the kills, by the knife";
    }
    if (const char* ride = GetParam().ride) {
        const Vec3 eye = FPSPlayer::Find()->mainCamTransform->Position();
        EXPECT_LT(Distance(Horizontal(eye), Horizontal(FindObject(ride)->Position())), 2);
        if (const auto gate = FindObject("Gate")) {
            EXPECT_TRUE(gate->Get<Animator>()->IsEnabled()) << "the gate opened as the rider came to it";
            EXPECT_LT(Dot(FindObject(ride)->Position() - gate->Position(), gate->Forward()), -2)
                << "and he rode through";
        }
    }
}

using IdleSetPiecePlay = SetPiecePlay;

TEST_P(IdleSetPiecePlay, FailsInTheMechanicsOwnWay) {
    const SetPiece& piece = GetParam();
    float played = 0;
    std::optional<float> told;
    Json outcome;
    for (; played < 200 && (!outcome.contains("result") || outcome["result"] == "RUNNING"); played += 0.25f) {
        outcome = Drive("idle 0.25");
        if (!told && *piece.failureBanner && Shows(piece.failureBanner)) told = played;
    }
    ASSERT_EQ(outcome["result"], "FAILED");
    if (piece.isLostByDying) {
        EXPECT_LT(Value("get FPSPlayer.hitPoints"), 1) << "shot where he stands";
    } else {
        EXPECT_GT(Value("get FPSPlayer.hitPoints"), 0) << "lost by dying rather than by the mechanic";
    }
    if (piece.failsAfter > 0) {
        EXPECT_NEAR(played, piece.failsAfter, 1.5f);
    }
    if (!*piece.failureBanner) return;
    ASSERT_TRUE(told) << piece.failureBanner;
    EXPECT_NEAR(played - *told, piece.failureDelay, 0.3f);
}

using SetPieceFingers = SetPiecePlay;

// Random fingers and keys, mostly on the controls, count no fault in the set piece's own scene. `scripts/fingers` sets
// five minutes and its seed; the tests play one minute.
TEST_P(SetPieceFingers, CountNoFault) {
    const auto setting = [](const char* name, int fallback) {
        const char* value = std::getenv(name);
        return value ? std::atoi(value) : fallback;
    };
    const int seconds = setting("KORVANE_FINGERS_SECONDS", 60);
    const int firstSeed = setting("KORVANE_FINGERS_SEED", 1) * 1000;
    for (int played = 0, seed = firstSeed; played < seconds && seed < firstSeed + 100 && !HasFailure(); Begin()) {
        const Json outcome = Drive(fmt::format("fingers {} {}", seconds - played, seed++));
        played += outcome["seconds"].get<int>();
        EXPECT_GT(outcome["gestures"], 0);
        // Taken away from the set piece, or out of the game, it begins again.
        if (outcome["quit"] == true) Quit();
    }
}

// Across the yard the rifle is raised to the scope, and lowered again between the shots that need it.
class ScopePlay : public SetPiecePlay {};

TEST_P(ScopePlay, TheSniperUsesHisScope) {
    bool scoped = false;
    for (float played = 0; played < 240 && Drive("autoplay 0.5")["result"] == "RUNNING"; played += 0.5f) {
        scoped |= FPSPlayer::Find()->zoomed && GameState::GetInstance().CurrentWeaponIsSniper();
    }
    EXPECT_TRUE(scoped);
}

class DronePlay : public SetPiecePlay {};

TEST_P(DronePlay, FlyingIntoALaserCurtainLosesTheMission) {
    Drive("wait 0.5\npress Start\nwait 1");
    const Json controls = Drive("controls")["controls"];
    const auto forward =
        std::ranges::find(controls, "Drone forward", [](const Json& control) { return control["name"]; });
    ASSERT_NE(forward, controls.end());
    const std::vector<float> rect = (*forward)["rect"];
    Drive(fmt::format("finger 1 down {} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));

    float played = 0;
    while (played < 20 && !Shows("Alarm is raised")) Drive("wait 0.1"), played += 0.1f;
    ASSERT_LT(played, 20);
    float afterAlarm = 0;
    while (afterAlarm < 5 && Drive("get GUIManagerInGame.stateGame")["value"] != "FAILED") {
        Drive("wait 0.1"), afterAlarm += 0.1f;
    }
    EXPECT_NEAR(afterAlarm, 2, 0.3f);
}

// A player whose rounds are all spent goes round to the knife and cuts the guards down with it.
class SpentGunsPlay : public SetPiecePlay {};

TEST_P(SpentGunsPlay, TheKnifeIsDrawnOnceEveryRoundIsSpent) {
    Drive("wait 0.5");
    const GameState& state = GameState::GetInstance();
    PlayerWeapons& weapons = *FPSPlayer::Find()->PlayerWeaponsComponent;
    ASSERT_EQ(state.currentWeapon, state.primaryWeapon);
    for (const AllGuns gun : {state.primaryWeapon, state.secondaryWeapon}) {
        WeaponBehavior& weapon = weapons.WeaponOf(gun);
        weapon.bulletsLeft = weapon.ammo = weapon.maxAmmo = 0;
    }
    EXPECT_EQ(Drive("autoplay 240")["result"], "SUCCESS");
    EXPECT_EQ(state.currentWeapon, AllGuns::Knife);
}

const SetPiece kSpentGuns{
    "Knife", k_JungleDay_Easy, {{{"Normal1", {-4, 0, 24}, 90}, {"Normal1", {8, 0, 36}, 270}}}, "", 0, 0, false};

std::string SceneName(const testing::TestParamInfo<SetPiece>& info) { return info.param.scene; }

INSTANTIATE_TEST_SUITE_P(Scenes, SetPiecePlay, testing::ValuesIn(kSetPieces), SceneName);
INSTANTIATE_TEST_SUITE_P(Scenes, SetPieceFingers, testing::ValuesIn(kSetPieces), SceneName);
INSTANTIATE_TEST_SUITE_P(Scenes, IdleSetPiecePlay, testing::ValuesIn(LostByWaiting()), SceneName);
INSTANTIATE_TEST_SUITE_P(Scenes, ScopePlay, testing::Values(kSetPieces[std::size(kSetPieces) - 3]), SceneName);
INSTANTIATE_TEST_SUITE_P(Scenes, SpentGunsPlay, testing::Values(kSpentGuns), SceneName);
INSTANTIATE_TEST_SUITE_P(Scenes, DronePlay, testing::Values(kSetPieces[std::size(kSetPieces) - 1]), SceneName);

}  // namespace
}  // namespace korvane
