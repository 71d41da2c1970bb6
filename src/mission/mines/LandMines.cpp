/*
 * Handles single mines and the count of those left. Each mine reports to the manager once as it
 * explodes, and in the getaway mission the last one releases the held wave, starts the jeep and
 * completes the landmine objective.
 */
#include "mission/mines/LandMines.h"

#include "mission/intro/JeepRides.h"
#include "mission/script/Script.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "player/explosives/GrenadeScript.h"
#include "state/Layers.h"

namespace korvane {

using namespace Script;

KORVANE_COMPONENT(MineScript, FIELDS(activated), OPERATIONS(ForceExplode));
KORVANE_COMPONENT(LandMineManager, FIELDS(totalMines));

void MineScript::OnStart() {
    if (const auto light = GetInChildren<Animator>()) light->Play("RedLightAnimation");
    activated = true;
}

void MineScript::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() != Layers::kWorld && Mission() != k_JungleNight_Getaway) ForceExplode();
}

void MineScript::ForceExplode() {
    // Disarming comes before the blast, so a second hit or contact, even one caused by the
    // explosion itself, cannot count the same mine twice.
    if (!std::exchange(activated, false)) return;
    Get<GrenadeScript>()->ExplodeLandMine();
    LandMineManager::Instance()->DecrementMine();
}

void LandMineManager::OnStart() {
    const List<Ref<MineScript>> mines = Object().GetAllInChildren<MineScript>();
    if (Mission() != k_JungleNight_Getaway && Mission() != k_PathwayToTunnel_Part1) {
        for (const Ref<MineScript>& mine : mines) mine->Object().SetActive(false);
        return;
    }
    totalMines = mines.Count();
    // The wave stays held until DecrementMine brings the count to zero.
    HoldLastWave(true);
    NotifyObjective(0, 2);
}

void LandMineManager::DecrementMine() {
    // The count drops in either minefield mission, but only the getaway goes on from here. With 3
    // mines, the first two calls stop at 2 and 1, and the third carries on.
    if (--totalMines != 0 || Mission() != k_JungleNight_Getaway) return;
    HoldLastWave(false);
    if (const auto jeep = FindComponent<JeepMoveGetAway>()) jeep->StartJeep();
    Complete(1);
    NotifyObjective(2, 3);
}

}  // namespace korvane
