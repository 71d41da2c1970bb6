/*
 * Passes the scripts' requests to the managers of hostages, charges, packages, targets and
 * shipments, and to the exit and the car. No state is kept here: a call looks its manager up
 * afresh, so a scene may lack it. Commands then do nothing, while the questions whether a goal is
 * met answer yes, so that a goal the scene does not have cannot hold a mission up. The clock
 * builds on those answers, and opening the exit also moves the objectives and the arrow on.
 */
#include "ai/vehicles/CarAI.h"
#include "mission/GameController.h"
#include "mission/bombs/Bombs.h"
#include "mission/checkpoints/Checkpoint.h"
#include "mission/helpers/Motions.h"
#include "mission/hostages/Hostages.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/script/Script.h"
#include "mission/targets/Demolition.h"
#include "mission/targets/Errands.h"
#include "platform/scene/Scenes.h"
#include "state/GameState.h"
#include "state/Tags.h"

namespace korvane {

// Hostages

void Script::ActivateHostages(int wave) {
    if (const auto hostages = HostageManager::Instance()) hostages->ActivateHostages(wave);
}

bool Script::HostagesSaved(int wave) {
    return !HostageManager::Instance() || HostageManager::Instance()->AllHostagesSavedForWave(wave);
}

bool Script::CurrentHostagesSaved() {
    return !HostageManager::Instance() || HostagesSaved(HostageManager::Instance()->currentWave);
}

bool Script::AllHostagesSaved() {
    return !HostageManager::Instance() || HostageManager::Instance()->AllHostagesSaved();
}

Ref<SceneObject> Script::CurrentHostage() {
    return HostageManager::Instance() ? HostageManager::Instance()->GetCurrentHostage() : nullptr;
}

// The list is the caller's own, so releasing hostages while looping over it cannot upset the loop,
// even if the manager's waiting list changes. It is empty without a manager.
List<Ref<SceneObject>> Script::ActiveHostages() {
    List<Ref<SceneObject>> active;
    if (const auto hostages = HostageManager::Instance()) {
        for (const Ref<TimedGoal>& hostage : hostages->Waiting()) active.emplace_back(&hostage->Object());
    }
    return active;
}

void Script::ReleaseTiedHostages() {
    for (const Ref<SceneObject>& hostage : ActiveHostages()) hostage->Get<HostageScript>()->ReleaseHostage();
}

void Script::ReleaseHostage(int prop) {
    const Ref<SceneObject> object = Prop(prop);
    if (const auto hostage = object ? object->GetInChildren<HostageScript>() : nullptr) hostage->ReleaseHostage();
}

// Charges

void Script::ActivateBombs(int wave) {
    if (const auto bombs = BombManager::Instance()) bombs->ActivateBombs(wave);
}

bool Script::BombsDefused(int wave) {
    return !BombManager::Instance() || BombManager::Instance()->AllBombsDiffusedForWave(wave);
}

bool Script::AllBombsDefused() { return !BombManager::Instance() || BombManager::Instance()->AllBombsDiffused(); }

// Packages, targets and shipments

void Script::Collect() {
    if (const auto packages = CollectibleManager::Instance()) packages->Collect();
}

void Script::Destruct() {
    if (const auto targets = DestructibleManager::Instance()) targets->Destruct();
}

bool Script::AllTargetsDestroyed() {
    return !DestructibleManager::Instance() || DestructibleManager::Instance()->AllDestroyed();
}

void Script::ShowShipment(int index) {
    const Ref<WeaponRepositoryManager> manager = WeaponRepositoryManager::Instance();
    // The index is tested before the entry is read, and the entry itself may still be empty.
    if (!manager || !manager->weaponObjects.HasIndex(index)) return;
    if (const auto shipment = manager->weaponObjects[index]) shipment->Object().SetActive(true);
}

// The clock and the way out

bool Script::HasExtendableCountdown() {
    // Having a manager is not enough: it must also be active in the scene.
    return (HostageManager::Instance() && HostageManager::Instance()->activeInScene) ||
           (BombManager::Instance() && BombManager::Instance()->activeInScene);
}

// The first match wins, so the order decides which clock shows when a scene has several managers.
// No value means that none of these goals has a clock to show.
std::optional<std::string> Script::GoalTimerText() {
    const auto clockOf = [](const Errand& errand) {
        return GUIManagerInGame::GetTimeString(TruncateToInt(errand.timerValue));
    };
    const AllMissions mission = Mission();
    if (mission == k_TunnelBombs && BombManager::Instance()) return BombManager::Instance()->Clock();
    if (mission == k_TunnelCollection && CollectibleManager::Instance())
        return clockOf(*CollectibleManager::Instance());
    // Targets left to destroy imply that the manager exists, since without one the answer is true.
    // That is why it can be used here unchecked.
    if (!AllTargetsDestroyed()) return clockOf(*DestructibleManager::Instance());

    // In this one mission the hostage clock goes away once all are saved. Other hostage missions
    // keep it.
    const bool gettingOut = mission == k_TunnelHostages_Legendary && AllHostagesSaved();
    if (GameState::GetInstance().IsHostageMission() && HostageManager::Instance() && !gettingOut) {
        return HostageManager::Instance()->GetActiveHostageTimer();
    }
    return std::nullopt;
}

// The flag stays as set, so a script that holds the wave must call again with false to let it go.
void Script::HoldLastWave(bool hold) {
    if (const auto game = GameController::Instance()) game->holdLastWave = hold;
}

void Script::OpenExtraction(std::optional<float> seconds) {
    if (const Ref<SceneObject> exit = FindWithTag(Tags::kCheckpoint)) {
        Checkpoint& checkpoint = *exit->Get<Checkpoint>();
        checkpoint.Enable();
        // Tests whether a countdown was given, not its length: 0 still starts the timer, and an
        // empty value leaves it alone.
        if (seconds) checkpoint.EnableTimer(*seconds);
        ArrowTo(exit);
    }
    // Stands outside the test, so the first objective is completed even in a scene without a
    // checkpoint.
    Complete(0);
}

void Script::CallForExtraction(float seconds) {
    OpenExtraction(seconds);
    Notify("Get to the extraction point!", 3);
    if (const auto game = GameController::Instance()) game->ForceNextWaveRepeated(1);
}

// Vehicles

void Script::SpinRotor(int prop) {
    if (const auto rotor = PropComponent<FanRotation>(prop)) rotor->SetEnabled(true);
}

void Script::ReleaseCar() {
    if (const Ref<SceneObject> car = FindWithTag(Tags::kCar)) car->Get<CarAI>()->stop = false;
}

}  // namespace korvane
