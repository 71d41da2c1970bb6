/*
 * Runs the errands in which packages are collected or targets destroyed, with an optional
 * countdown that both managers inherit from Errand. A manager whose mission does not need it
 * withdraws itself and its things at creation, and otherwise becomes the instance. From then on
 * OnFrame drives the clock, while Collect and Destruct count progress and stop it when everything
 * is done. The clock's running state is timerStarted, which also decides whether a run-out can
 * still be reported.
 */
#include "mission/targets/Errands.h"

#include "mission/GameController.h"
#include "mission/minimap/MapMarker.h"
#include "mission/script/Script.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Registration.h"
#include "state/SoundEffects.h"

namespace korvane {

using namespace Script;

KORVANE_COMPONENT(CollectibleManager, FIELDS(timerLimit, timerValue, timerStarted, collectibles, collectedCollectibles),
                  OPERATIONS(Collect));
KORVANE_COMPONENT(DestructibleManager,
                  FIELDS(timerLimit, timerValue, timerStarted, destructibles, destructedDestructibles));
KORVANE_COMPONENT(DestructableObject, FIELDS(explosionEffect, explosionSound, rigidBodies, destructed),
                  OPERATIONS(Destruct));

void Errand::Withdraw(const List<Ref<SceneObject>>& things) {
    for (const Ref<SceneObject>& thing : things) thing->SetActive(false);
    Object().SetActive(false);
}

void Errand::StartTimer() {
    HoldLastWave(true);
    timerValue = timerLimit;
    timerStarted = true;
}

void Errand::StopTimer() {
    timerStarted = false;
    EndLowTimeWarning();
}

bool Errand::RunsOut() {
    if (!timerStarted) return false;
    timerValue = std::max(timerValue - Time::Delta(), 0.f);
    // With 0.01 seconds left and a frame of 0.02 the value is held at 0 and the timer stops, which
    // makes this call return true. The next call ends at the check above, so callers can act on
    // the result without a flag of their own.
    timerValue > 0 ? WarnIfTimeIsLow(timerValue) : StopTimer();
    return !timerStarted;
}

void CollectibleManager::OnCreate() {
    constexpr AllMissions kMissions[] = {k_TunnelCollection, k_PathwayDocuments, k_Office1, k_Office2, k_Office3};
    if (std::ranges::find(kMissions, Mission()) == std::end(kMissions)) return Withdraw(collectibles);
    instance = this;
}

void CollectibleManager::OnStart() {
    // The other package missions have no countdown, so RunsOut stays false for them.
    if (Mission() == k_TunnelCollection) StartTimer();
}

void CollectibleManager::OnFrame() {
    if (!RunsOut()) return;
    GameController::Instance()->ForceNextWave(1);
    GameController::Instance()->ForceNextWave(2);
    Notify("Enemies Alerted!", 1);
}

void CollectibleManager::Collect() {
    constexpr float kSecondsToGetOut = 135;
    NotifyCount("Packages", ++collectedCollectibles, collectibles.Count(), 0);
    if (collectedCollectibles < collectibles.Count()) return;

    StopTimer();
    // k_TunnelCollection opens the extraction without a number of seconds, k_PathwayDocuments
    // passes 135. In the office missions the last package has no further effect here.
    if (Mission() == k_TunnelCollection) {
        GameController::Instance()->ForceNextWave(1);
        OpenExtraction(std::nullopt);
    } else if (Mission() == k_PathwayDocuments) {
        OpenExtraction(kSecondsToGetOut);
    }
}

void DestructibleManager::OnCreate() {
    if (Mission() != k_TunnelDestruction) return Withdraw(destructibles);
    instance = this;
}

void DestructibleManager::OnFrame() {
    constexpr float kReinforcementShare = 0.25f;
    if (RunsOut()) {
        Notify("You ran out of time!", 0);
        FailAfter(2);
    }
    // No reinforcements before the first target falls, and none once the timer has stopped, be it
    // through success or through the run-out handled just above.
    if (!timerStarted || destructedDestructibles == 0) return;

    lastWaveTimer += Time::Delta();
    // With a limit of 120 seconds this lets a wave through each time a little more than 30 seconds
    // have gathered, the first one counted from the first destroyed target.
    if (lastWaveTimer <= timerLimit * kReinforcementShare) return;
    lastWaveTimer = 0;
    GameController::Instance()->ForceNextWaveRepeated(1);
}

void DestructibleManager::Destruct() {
    constexpr float kSecondsToGetOut = 58;
    NotifyCount("Targets Destroyed", ++destructedDestructibles, destructibles.Count(), 0);
    if (destructedDestructibles != destructibles.Count()) return;
    // Stopped before the extraction is called, so the old countdown can no longer fail the mission
    // while the player gets out.
    StopTimer();
    CallForExtraction(kSecondsToGetOut);
}

void DestructableObject::Destruct() {
    constexpr float kBurstSpeed = 5, kBurstRadius = 6, kLift = 1;
    if (std::exchange(destructed, true)) return;

    for (const Ref<RigidBody>& piece : rigidBodies) {
        // A kinematic body does not react to forces, so this has to come before the burst.
        piece->isKinematic = false;
        piece->AddExplosionForce(kBurstSpeed, Position(), kBurstRadius, kLift, ForceMode::VelocityChange);
    }
    explosionEffect->SetActive(true);
    PlayEffectAt(explosionSound, Position());
    if (const auto marker = GetInChildren<MapMarker>()) marker->Remove();
    // The qualifier matters: a bare Destruct() would call this very method again, which would
    // return at the flag, and the script would hear nothing.
    Script::Destruct();
}

}  // namespace korvane
