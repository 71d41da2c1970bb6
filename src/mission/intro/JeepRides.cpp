/*
 * Drives two jeeps along their waypoints, each in its own mission. Both call Drive every frame
 * until it reports arrival, then advance waypointIndex or finish on the last leg. carstopped gates
 * that loop and is changed together with the agent by SetStopped.
 */
#include "mission/intro/JeepRides.h"

#include "mission/GameController.h"
#include "mission/intro/StartCamScript.h"
#include "mission/mines/LandMines.h"
#include "mission/script/Script.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"

namespace korvane {

KORVANE_COMPONENT(JeepMove, FIELDS(waypoints, waypointIndex, carstopped, animator, timeTillStop, canvas, cube));
KORVANE_COMPONENT(JeepMoveGetAway, FIELDS(waypoints, waypointIndex, carstopped, animator, speed),
                  OPERATIONS(StartJeep, StopJeep));

bool JeepRide::StaysFor(AllMissions mission) {
    if (Script::Mission() == mission) return true;
    SetEnabled(false);
    Object().Root().SetActive(false);
    return false;
}

bool JeepRide::Drive(float speed) {
    constexpr float kArrival = 2;
    NavAgent& agent = *Get<NavAgent>();
    const Vec3 waypoint = waypoints[waypointIndex]->Position();
    // Stopping within 1 keeps the agent moving until it is inside the arrival distance of 2.
    // waypointIndex must name an existing waypoint.
    agent.stoppingDistance = 1;
    agent.speed = speed;
    agent.SetDestination(waypoint);
    return Distance(Position(), waypoint) < kArrival;
}

void JeepRide::SetStopped(bool stopped) {
    carstopped = stopped;
    Get<NavAgent>()->SetEnabled(!stopped);
}

void JeepMove::OnCreate() {
    // StaysFor also switches the jeep off when it answers false, so the grenade object is removed
    // only in the other missions.
    if (StaysFor(k_JungleNight_Sniper)) return;
    if (const auto grenade = FindObject("Grenade_Low")) grenade->Destroy();
}

void JeepMove::OnFrame() {
    if (carstopped) {
        // Once parked, the jeep only waits for the kills to reach the required number, then hides
        // the canvas.
        if (canvas && Script::Kills() >= *GameController::enemiesShouldDie) canvas->SetActive(false);
        return;
    }
    // The last leg is driven at half speed, 2.5 with the default of 5.
    if (!Drive(IsOnLastLeg() ? timeTillStop / 2 : timeTillStop)) return;
    if (IsOnLastLeg()) return Arrive();
    // With 8 waypoints this fires on reaching index 4, with three legs still to go.
    if (animator && waypointIndex == waypoints.Count() - 4) animator->SetInt("animState", 1);
    ++waypointIndex;
}

void JeepMove::Arrive() {
    // Stopping first makes OnFrame return early from now on, so the enemies are spawned once.
    SetStopped(true);
    if (canvas) canvas->SetActive(true);
    if (cube) cube->SetEnabled(true);

    GameController& game = *GameController::Instance();
    const Ref<SceneObject> ambusher = game.SpawnMissionEnemies();
    if (game.IntroCamera()) game.IntroCamera()->Get<StartCamScript>()->AssignStartCameraTarget(ambusher);
}

// The constructor leaves carstopped true, so OnFrame does nothing until this call two seconds in.
void JeepMoveGetAway::OnStart() { CallAfter(2, "StartJeep", &JeepMoveGetAway::StartJeep); }

void JeepMoveGetAway::OnFrame() {
    constexpr int kMinefield = 9;
    if (carstopped || !Drive(speed)) return;
    if (IsOnLastLeg()) {
        // Stopping keeps later frames from completing the mission again.
        StopJeep();
        Script::DeclareFinishable();
        return Script::Complete(2);
    }
    // The index moves on even when the jeep halts: it stops at waypoint 9 with the index at 10, so
    // StartJeep sends it onward and this test does not match again.
    if (waypointIndex++ != kMinefield) return;
    // Mines shot clear before the jeep gets there would never start it again.
    const Ref<LandMineManager> mines = LandMineManager::Instance();
    if (mines && mines->totalMines == 0) return;
    StopJeep();
    Script::NotifyObjective(1, 1);
}

}  // namespace korvane
