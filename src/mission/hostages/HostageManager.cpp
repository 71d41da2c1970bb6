/*
 * Ties the hostages of a mission to its script. ActivateHostages starts a wave, the two getters
 * report on whoever is waiting, and every release reaches HostagesSaved, which updates the tally
 * and may finish the rescue. A death goes through the static HostageDied instead and fails the
 * mission.
 */
#include "mission/GameController.h"
#include "mission/hostages/Hostages.h"
#include "mission/script/Script.h"
#include "platform/scene/Registration.h"
#include "state/GameState.h"

namespace korvane {

using namespace Script;

KORVANE_COMPONENT(HostageManager, FIELDS(hostageWaves, waveTimers, currentPosition, currentWave, activeInScene),
                  OPERATIONS(ActivateHostages, IncreaseHostageTime));

void HostageManager::OnCreate() {
    instance = this;
    Gather(hostageWaves);
    activeInScene = Mission() == k_Prison2 || GameState::GetInstance().IsHostageMission();
}

void HostageManager::ActivateHostages(int waveNumber) {
    if (ActivateWave(waveNumber) && waveNumber != 0) Notify("Hurry up! More hostages need to be saved!", 2);
}

Ref<SceneObject> HostageManager::GetCurrentHostage() const {
    const List<Ref<TimedGoal>> waiting = Waiting();
    if (waiting.empty()) return nullptr;
    // The wave is looked up only after the empty check. doneInWave serves as an index: at 2 it
    // picks wave[2], the third goal, provided that one exists and is activated. Otherwise the
    // first waiting hostage is taken.
    const auto& wave = waves[currentWave];
    const Ref<TimedGoal> next = wave.HasIndex(doneInWave) ? wave[doneInWave] : nullptr;
    return &(next && next->activated ? next : waiting.front())->Object();
}

std::string HostageManager::GetActiveHostageTimer() const {
    const List<Ref<TimedGoal>> waiting = Waiting();
    return waiting.empty() ? "00:00" : waiting.front()->timerString;
}

void HostageManager::KillAll() const {
    // Calls Die directly, so hit points play no part. Hostages already dead return from it at
    // once.
    for (const Ref<HostageScript>& hostage : Object().GetAllInChildren<HostageScript>()) hostage->Die();
}

void HostageManager::HostagesSaved() {
    // Counting comes first, because the checks for all done and for the wave done below must
    // include this release.
    CountOneDone();
    if (AreAllDone()) CompleteRescue();
    ShowTally("Hostages Saved");

    if (Mission() == k_Prison2) {
        Show({5});
        GameController::RecordCheckpoint(2, currentPosition->Position());
    }
    if (Mission() == k_JungleDay_Hostages) ArrowOff();
    if (IsWaveDone(currentWave)) EndLowTimeWarning();
}

void HostageManager::CompleteRescue() {
    if (Mission() == k_TunnelHostages_Legendary) {
        constexpr float kSecondsToGetOut = 45;
        CallForExtraction(kSecondsToGetOut);
        VoiceOver(4, 0);
    } else if (Mission() != k_PathwayRescue_Hostage) {
        // The pathway rescue completes nothing here, since freeing its hostage is not the end of
        // his escort.
        Complete(Mission() == k_CompoundNight_StealthHostage ? 0 : 1);
    }
}

void HostageManager::HostageDied(bool friendlyFire) {
    EndLowTimeWarning();
    Notify(friendlyFire ? "You Killed The Hostage!" : "The Hostage was killed!", 0);
    FailAfter(2);
}

}  // namespace korvane
