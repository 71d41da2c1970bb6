/*
 * Stands between the soldiers' behaviour and the mission scene, so that the former need not know
 * which controller or screen is present. Questions look up the live objects on each call and fall
 * back to a harmless answer such as false, 0 or null when they are missing. Reports turn a death,
 * an escape or a wreck into counters, banner messages and the completion or failure of objectives,
 * often depending on which mission is running.
 */
#include "ai/MissionLink.h"

#include "ai/allies/Locators.h"
#include "ai/vehicles/CarAI.h"
#include "mission/GameController.h"
#include "mission/checkpoints/Checkpoint.h"
#include "mission/legacy/GUI_Controller.h"
#include "mission/objectives/ObjectivesManager.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/screen/MissionHud.h"
#include "mission/script/Script.h"
#include "mission/targets/TargetScript.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Label.h"
#include "state/GameState.h"
#include "state/Translate.h"

namespace korvane::Battle {
namespace {

using Script::Mission;

/// The missions whose first objective is every enemy of one kind.
constexpr struct {
    AllMissions mission;
    Quarry quarry;
    const char* banner;
    // Pointers to members, not values: each row names the pair of counters to use, and CountQuarry
    // applies them to the live ObjectivesManager.
    int ObjectivesManager::*dead;
    int ObjectivesManager::*total;
} kHunts[] = {
    {k_PathwayToTunnel_Part2, Quarry::Bomber, "Dead Bombers", &ObjectivesManager::suicideDied,
     &ObjectivesManager::suicdeBombers},
    {k_CompoundDay_Bombers, Quarry::Bomber, "Dead Bombers", &ObjectivesManager::suicideDied,
     &ObjectivesManager::suicdeBombers},
    {k_CompoundDay_Gunners, Quarry::Gunner, "Dead Gunners", &ObjectivesManager::gunnersDied,
     &ObjectivesManager::gunners},
    {k_SeaPortEnemySnipers, Quarry::Sniper, "Snipers Killed", &ObjectivesManager::snipersDied,
     &ObjectivesManager::snipers},
    {k_SeaPortEnemyBazookas, Quarry::Rocketeer, "RPG shooters killed", &ObjectivesManager::bazookasDied,
     &ObjectivesManager::bazookas},
};

// Null both without a mission screen and with a screen that has no HUD, so callers need a single
// check.
Ref<MissionHud> Hud() { return GUIManagerInGame::Instance() ? GUIManagerInGame::Instance()->hud : nullptr; }

}  // namespace

bool HasFailed() {
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    return screen && screen->stateGame == GUIManagerInGame::GamePlayState::FAILED;
}

float ActionRange() { return GameController::Instance() ? GameController::Instance()->actionRange : 0; }

// Once the alarm is raised this stays false, so one alarm is not raised twice. In
// k_PathwayRescue_Hostage it can be raised only during the first wave, index 0.
bool CanBeAlarmed() {
    const Ref<GameController> game = GameController::Instance();
    if (!game || game->alarmRaised) return false;
    if (Mission() == k_PathwayRescue_Hostage) return game->currentWaveIndex == 0;
    return Mission() == k_JungleNightStealth_Legendary || GameState::GetInstance().IsHostageStealthMission();
}

// Dereferences the controller unchecked. Call it only after CanBeAlarmed has answered true, which
// proves that a controller exists.
void RaiseAlarm() {
    GameController& game = *GameController::Instance();
    Mission() == k_JungleNightStealth_Legendary ? game.RaiseAlarm(1) : game.RaiseAlarmAllHostages(-1);
}

bool AreHostagesFairGame() {
    const Ref<GameController> game = GameController::Instance();
    return Mission() == k_PathwayRescue_Hostage || (game && game->alarmRaised);
}

// A protected target is wrecked by the hit that takes it below nothing. Soldiers that gave up on it at nothing would
// stand idle one hit short of the failure, and the mission could then be neither won nor lost.
bool IsWrecked(const SceneObject& target) {
    // TargetScript takes precedence over CarDamage, and the limits differ: an enabled object at
    // exactly 0 health still stands, while a vehicle at 0 is wrecked. A target with neither
    // component is never wrecked.
    if (const auto object = target.Get<TargetScript>()) return object->health < 0 || !object->IsEnabled();
    const Ref<CarDamage> vehicle = target.Get<CarDamage>();
    return vehicle && vehicle->Health <= 0;
}

Ref<SceneObject> AllyNearerThan(const SceneObject& soldier, float distance) {
    const Ref<CoopLocator> locator = soldier.Get<CoopLocator>();
    return locator ? locator->LocateClosestCoops(distance) : nullptr;
}

// Each counter goes up on every call with no check for repeats, so a second call for the same
// enemy would count it twice.
void CountDeath() {
    ++*GUI_Controller::KilledAnimals;
    ++*GUIManagerInGame::KilledAnimals;
    ++*GameController::waveIndexCounter;
}

void CountQuarry(Quarry quarry) {
    ObjectivesManager* objectives = ObjectivesManager::Instance().Get();
    for (const auto& hunt : kHunts) {
        if (!objectives || hunt.mission != Mission() || hunt.quarry != quarry) continue;
        const int dead = ++(objectives->*hunt.dead), total = objectives->*hunt.total;
        Script::NotifyTally(hunt.banner, dead, total, 0);
        // Equality completes the objective once: with a total of 3 the third death does it, and a
        // fourth would only update the banner.
        if (dead == total) Script::Complete(0);
    }
}

void ReportStealthSoldierDead() {
    if (Mission() != k_TunnelBombs) return;
    Script::Complete(0);
    Script::Notify("Locate and diffuse all explosives.", 2);
}

void ReportBossEscaped() { Script::FailNow(); }

void ReportBossKilled() {
    // The gate and its blockade are both optional; the objective is completed whether or not there
    // was anything to open.
    if (const auto gate = FindComponent<NextWaveTrigger>(); gate && gate->blockade) gate->blockade->SetActive(false);
    Script::Complete(0);
}

void ReportConvoyLost() {
    Script::FailAfter(2);
    Script::Notify("Vehicle has been destroyed", 0);
}

// Takes running totals, not increments. The count goes out on the finishing call too, so the
// banner ends on, say, 4 of 4.
void ReportVehicleDestroyed(int destroyed, int total) {
    if (destroyed >= total) {
        Script::Complete(0);
        Script::DeclareFinishable();
    }
    Script::NotifyCount("Vehicles Destroyed", destroyed, total, 0);
}

// Adds to the present requirement instead of replacing it, so callers pass only the extra kills.
void RequireMoreKills(int kills) { *GameController::enemiesShouldDie += kills; }

// The distance text changes only on a run, where 7.456 shows as "7.46m". The warning is switched
// off again after a delay, so a bomber who stays near has to be reported repeatedly.
void WarnOfBomber(std::optional<float> runningAt) {
    const Ref<MissionHud> hud = Hud();
    if (!hud) return;
    hud->SetSuicideWarningTypeAttack(runningAt.has_value());
    if (runningAt) hud->suicideDistance->text = fmt::format("{:.2f}m", *runningAt);
    hud->EnableSuicideWarning(true);
    hud->DisableWarningAfterDelay(1);
}

void HideBomberWarning() {
    if (const auto hud = Hud()) hud->EnableSuicideWarning(false);
}

}  // namespace korvane::Battle
