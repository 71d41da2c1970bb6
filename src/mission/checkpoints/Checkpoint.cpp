/*
 * Handles the places that a player reaches in a mission, each acting by its type: finishing,
 * releasing or forcing a wave, collecting, or resuming a story. The collider and the glow go on
 * and off together, and a spent checkpoint loses both along with its children. An optional
 * countdown fails the mission if it runs out first. NextWaveTrigger is a separate trigger that
 * also watches for the boss.
 */
#include "mission/checkpoints/Checkpoint.h"

#include "mission/GameController.h"
#include "mission/checkpoints/Stories.h"
#include "mission/script/Script.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registration.h"
#include "state/GameState.h"
#include "state/SoundEffects.h"
#include "state/Tags.h"

namespace korvane {

KORVANE_ENUM(Checkpoint::CheckpointType, k_Finish, k_NextWave, k_ForceNextWave, k_FinishIfAllKilled, k_Collectible,
             k_CollectibleKey, k_Destructible, k_checkPointReached, k_Empty);
KORVANE_COMPONENT(Checkpoint,
                  FIELDS(type, nextWaveIndex, children, glow, reachedSound, timerCheckpoint, timerStarted, timerLimit,
                         timerValue),
                  OPERATIONS(Enable, Disable, EnableChildren, DisableChildren, EnableTimer, TimerOut,
                             DestructDestructible));
KORVANE_COMPONENT(NextWaveTrigger, FIELDS(bossHasPassed, playerHasPassed, blockade));

using namespace Script;

namespace {

/// The objective that reaching the exit completes.
constexpr struct {
    // A mission that is not listed here can still be finished, but its exit completes no
    // objective.
    AllMissions mission;
    int objective;
} kExitObjectives[] = {{k_TunnelHostages_Legendary, 2},
                       {k_TunnelCollection, 2},
                       {k_PathwayBlockage, 2},
                       {k_PathwayDocuments, 1},
                       {k_SeaPortCollection, 1}};

}  // namespace

void Checkpoint::OnCreate() {
    if (timerCheckpoint) timerValue = timerLimit;
    // The collider's state in the scene decides whether the glow starts lit.
    Light(Get<Collider>()->IsEnabled());
}

bool Checkpoint::IsLit() const { return Get<Collider>()->IsLive(); }

void Checkpoint::Light(bool on) {
    Get<Collider>()->SetEnabled(on);
    if (glow) glow->SetActive(on);
}

void Checkpoint::SwitchChildren(bool on) {
    for (const Ref<SceneObject>& child : children) {
        if (child) child->SetActive(on);
    }
}

void Checkpoint::Spend() {
    PlayEffect(reachedSound);
    Disable();
    DisableChildren();
}

// Makes any checkpoint a timed one and starts it at once; calling it again starts the time afresh.
void Checkpoint::EnableTimer(float time) {
    timerLimit = timerValue = time;
    timerCheckpoint = timerStarted = true;
}

void Checkpoint::OnFrame() {
    if (!timerCheckpoint || !timerStarted) return;
    // Tested before the time is shown, so zero or less is never displayed. With 0.5 seconds left
    // and frames of 0.2, it shows 0.5, 0.3 and 0.1, and runs out in the fourth frame.
    if (timerValue <= 0) {
        EndLowTimeWarning();
        return TimerOut();
    }
    ShowTimeLeft(timerValue);
    timerValue -= Time::Delta();
}

void Checkpoint::TimerOut() {
    FailAfter(2);
    // Without this the time would run out again in each following frame.
    Object().Destroy();
}

void Checkpoint::DestructDestructible() {
    if (type != CheckpointType::k_Destructible) return;
    Disable();
    DisableChildren();
    Destruct();
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    Log::Info("{} {}", NameOf(Mission()), other.Object().Tag());
    if (!other.Object().HasTag(Tags::kPlayer)) return;

    using enum CheckpointType;
    // A case that breaks goes on to Spend and works once. One that returns skips it, so the
    // checkpoint can be entered again, as when the player comes back after killing the last
    // terrorist.
    switch (type) {
        case k_Finish: return Finish();
        case k_FinishIfAllKilled:
            return AllKilled() ? DeclareFinishable() : Notify("You must eliminate all terrorists!", 0);
        case k_Empty: return;
        case k_NextWave: GameController::Instance()->holdLastWave = false; return;
        case k_ForceNextWave:
            ArrowOff();
            // The hold is lifted before the wave is forced, so that it does not stay behind to
            // keep back the wave after it.
            GameController::Instance()->holdLastWave = false;
            GameController::Instance()->ForceNextWave(nextWaveIndex);
            Object().Destroy();
            break;
        case k_Collectible: Stories::CollectAt(Position()); break;
        case k_CollectibleKey: Stories::GetKeyToOpenPrisonDoor(Position()); break;
        case k_checkPointReached: Stories::Reached(Position()); break;
        case k_Destructible: break;
    }
    Spend();
}

void Checkpoint::Finish() {
    // This mission's exit asks for no kills and is spent at once; elsewhere the exit stays lit.
    if (Mission() == k_Prison2) {
        DeclareFinishable();
        return Spend();
    }
    if (!AllKilled()) return Notify("Eliminate all enemies first!", 1);

    DeclareFinishable();
    // Stops the countdown, which could otherwise still fail a player who has reached the exit.
    timerStarted = false;
    ArrowOff();
    for (const auto& exit : kExitObjectives) {
        if (exit.mission == Mission()) Complete(exit.objective);
    }
    if (timerCheckpoint) EndLowTimeWarning();
}

// Putting the light out also ends the overlap, which must not take the finish back.
void Checkpoint::OnTriggerExit(Collider& other) {
    // Stepping out of a lit exit withdraws the finish, and stepping back in grants it again.
    if (type == CheckpointType::k_Finish && IsLit() && other.Object().HasTag(Tags::kPlayer)) {
        GameState::GetInstance().shouldFinishLevel = false;
    }
}

void NextWaveTrigger::OnCreate() {
    if (Mission() != k_CompoundNight_Boss && Mission() != k_PathwayRescue_Hostage) Object().SetActive(false);
}

void NextWaveTrigger::OnTriggerEnter(Collider& other) {
    if (other.Object().HasTag(Tags::kEnemyBoss)) {
        bossHasPassed = true;
        if (blockade) blockade->SetActive(false);
        Notify("Hurry Up! Terrorist Leader is getting away!", 0);
    }
    if (!other.Object().HasTag(Tags::kPlayer)) return;
    playerHasPassed = true;

    GameController& game = *GameController::Instance();
    // Only wave 1 is cut short here; in any other wave the player passes without effect on the
    // waves.
    if (Mission() == k_PathwayRescue_Hostage && game.currentWaveIndex == 1) game.ForceNextWave(2);
    // The boss must have passed first. A player who enters ahead of him changes nothing and has to
    // enter again, still during wave 0.
    if (Mission() == k_CompoundNight_Boss && bossHasPassed && game.currentWaveIndex == 0) {
        GameController::KillAllSoldiers();
        Object().Destroy();
    }
}

}  // namespace korvane
