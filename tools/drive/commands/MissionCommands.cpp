/*
 * Starts missions and plays them frame by frame, with the autoplayer either acting or idling, then
 * reports the outcome. The mission command fills the shared game state and loads the scene; the
 * play commands then run on whatever scene is current, until the time is up, the mission is
 * decided, the scene changes or the driver should quit. The reply carries a hash by which two runs
 * can be compared.
 */
#include "ai/damage/EnemyHealth.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/autoplay/Autoplayer.h"
#include "drive/autoplay/Loadout.h"
#include "mission/GameController.h"
#include "mission/screen/GUIManagerInGame.h"
#include "platform/core/Bytes.h"
#include "platform/core/Hash.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "player/body/FPSPlayer.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/tables/MissionDetails.h"

namespace korvane::drive {
namespace {

using State = GUIManagerInGame::GamePlayState;

Json StartMission(Driver& driver, const Arguments& arguments) {
    const int mission = arguments.Int(0);
    const MissionDetails& catalogue = MissionDetails::GetInstance();
    const int position = catalogue.GetMissionNumberFromEnum(mission);
    // Positions count from 1, so anything lower means the catalogue lacks the mission; the
    // tutorial is let through without one.
    if (position < 1 && mission != k_Tutorial) throw Fault("There is no mission {}", mission);
    // An existing purchase entry for this gun means that a loadout is already stored, and it is
    // then left as it is.
    if (!kWeaponPurchased(AllGuns::M1911).Exists()) EquipWhatTheCampaignHasPaidFor(mission);

    GameState& state = GameState::GetInstance();
    state.currentMission = static_cast<AllMissions>(mission);
    state.isInTutorial = mission == k_Tutorial;
    if (position > 0) {
        // Position 3 is entry 2 of the list. The state is set before the load below, so that code
        // run by the loading finds the new mission.
        state.currentMissionTitle = catalogue.missionsList[position - 1].title;
        kCurrentLevel.Set(position);
    }
    Scenes::Load(state.isInTutorial ? "Tutorial" : GameState::SceneName(mission));
    driver.RunFrame();
    return {};
}

// Without a mission screen the answer is RUNNING, so Play does not stop for the lack of one.
std::string_view Result() {
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    const State state = screen ? screen->stateGame : State::GAME;
    return state == State::SUCCESS ? "SUCCESS" : state == State::FAILED ? "FAILED" : "RUNNING";
}

// The order of the writes is part of the hash, including the order in which the living enemies
// come. A missing player adds nothing.
std::string HashOfWorld() {
    ByteWriter world;
    world.Write(RandomStream(Random::Game()).Bits());
    world.Write(*GUIManagerInGame::KilledAnimals);
    if (const auto player = FPSPlayer::Find()) world.Write(Vec4(player->Position(), player->hitPoints));
    for (const Ref<EnemyHealth>& enemy : EnemyHealth::Living()) world.Write(Vec4(enemy->Position(), enemy->hitPoints));
    return ContentHash(world.bytes);
}

float Health() { return FPSPlayer::Find() ? FPSPlayer::Find()->hitPoints : 0; }

Json Play(Driver& driver, float seconds, bool idle) {
    const int scene = Scenes::LoadCount();
    int frames = 0;
    float damageTaken = 0;
    for (Autoplayer player(idle); frames < RoundToInt(seconds / kFrameSeconds) && Result() == "RUNNING"; ++frames) {
        const float before = Health();
        player.Act();
        driver.RunFrame();
        // Leaves before the damage is added, as the health may now belong to another scene's
        // player; this last frame is not counted in the seconds either.
        if (Scenes::LoadCount() != scene || Driver::ShouldQuit()) break;
        // Only losses add up: health going 100, 80, 90, 70 gives 20 + 0 + 20 = 40.
        damageTaken += std::max(before - Health(), 0.f);
    }
    const Ref<GameController> game = GameController::Instance();
    // The wave is shown counting from 1, with 0 when there is no controller.
    return {{"result", Result()},
            {"seconds", RoundToInt(static_cast<float>(frames) * kFrameSeconds)},
            {"kills", *GUIManagerInGame::KilledAnimals},
            {"wave", game ? game->currentWaveIndex + 1 : 0},
            {"damageTaken", RoundToInt(damageTaken)},
            {"hash", HashOfWorld()},
            {"scene", Scenes::CurrentName()}};
}

Json Autoplay(Driver& driver, const Arguments& arguments) { return Play(driver, arguments.Float(0), false); }

Json Idle(Driver& driver, const Arguments& arguments) { return Play(driver, arguments.Float(0), true); }

}  // namespace

KORVANE_COMMAND("mission N", StartMission);
KORVANE_COMMAND("autoplay SECONDS", Autoplay);
KORVANE_COMMAND("idle SECONDS", Idle);

}  // namespace korvane::drive
