/*
 * Plays the story steps of the prison and office missions, and rebuilds the scene when the player
 * starts again from a recorded checkpoint. The entry points choose a step by the current mission;
 * steps that must wait are routines handed to the mission controller through Run. Resume takes the
 * other path and looks up the mission and checkpoint number in kResumes. Both paths share small
 * helpers such as FirstChargeIsSet and CollectKey, so a change to one of these alters live play
 * and resuming alike.
 */
#include "mission/checkpoints/Stories.h"

#include "mission/GameController.h"
#include "mission/hazards/Barriers.h"
#include "mission/script/Script.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace korvane {
namespace {

using namespace Script;

constexpr float kWorkSeconds = 3;  // for planting a charge or working a computer
constexpr float kNextObjectiveDelay = 3;

// The controller instance must exist by now, since it is used unchecked.
void Run(Routine sequence) { GameController::Instance()->Start(std::move(sequence)); }

/// Ticks an objective off and announces the next.
void Achieve(int objective) {
    // Objectives count from zero: Achieve(0) completes 0 and announces 1. A mission's last
    // objective goes through Complete alone, as nothing follows it.
    Complete(objective);
    NotifyObjective(objective + 1, kNextObjectiveDelay);
}

// The first prison mission: two charges, and the wall comes down.

void FirstChargeIsSet() { Hide({2}), Show({1, 3}), Achieve(0); }

// Takes the position by value, because it is still needed after the wait, when the caller's
// argument may be gone.
Routine PlantFirstBomb(Vec3 here) {
    Show({2}), ArrowTo(3), LetPlayerWalk(false);
    co_await Seconds(kWorkSeconds);
    LetPlayerWalk(true);
    FirstChargeIsSet();
    // Recorded only once the charge is set, so a restart during the three seconds of work does not
    // count as having planted it.
    GameController::RecordCheckpoint(1, here);
}

// Counted from the start, the work ends at 3 seconds, prop 7 appears at 5.5, the mission can be
// finished from 7, and prop 7 goes at 12.5.
Routine BlowTheWall() {
    Show({2}), LetPlayerWalk(false);
    co_await Seconds(kWorkSeconds);
    Complete(1), Hide({2}), Show({4, 8});
    co_await Seconds(2.5f);
    Show({7});
    co_await Seconds(1.5f);
    Hide({1, 4, 8}), Show({5, 6, 9}), DeclareFinishable();
    co_await Seconds(5.5f);
    Hide({7});
}

// The second: a computer, a key and the cell block.

Routine GetKeyForPrisonComputerExterior() {
    // Records no checkpoint. In this mission that waits for GetKeyToOpenPrisonDoor.
    Hide({0}), Show({2}), LetPlayerWalk(false);
    co_await Seconds(kWorkSeconds);
    Notify("Get key from Cupcoard", 0), Show({1}), ArrowTo(1);
    LetPlayerWalk(true), Hide({2});
}

void UnlockCellBlock() {
    // False unlocks the gate. The hostages are activated even if prop 3 has no such gate.
    if (const auto gate = PropComponent<TriggerToOpenGate>(3)) gate->SetDoorKnobOpen(false);
    ActivateHostages(0);
}

// Kept apart from UnlockCellBlock because resuming at checkpoint 2 unlocks the block without
// sending the player to the cells again.
void HeadForTheCells() { Achieve(0), ArrowTo(4), Show({6}); }

// With four gates, passing 1 enables gates 0 to 2, and passing 0 enables all four.
void OpenGates(int exceptLast) {
    const auto& gates = GameController::Instance()->gates;
    for (int i = 0; i < gates.Count() - exceptLast; ++i) gates[i]->SetEnabled(true);
}

Routine RescueHostage(int prop) {
    co_await Seconds(3);
    ReleaseHostage(prop);
}

// The third: the helicopter.

Routine PlayEndingSequenceOfPrison3() {
    co_await Seconds(0.5f);
    Show({3}), Hide({2, 4}), Animate(5), SpinRotor(5);
    co_await Seconds(3);
    // Comes 3.5 seconds in, after the rotor has had three seconds to spin.
    DeclareFinishable();
    co_await Seconds(4);
    Hide({3});
}

// The offices.

void PastFirstOfficeDoor() { Achieve(0), Hide({0, 1}), Show({2}), ArrowTo(2); }

// Ticks off objective 1 only, so a resume must complete objective 0 itself first.
void CollectKey() { Achieve(1), Hide({0, 1, 2}), Show({3}), ArrowTo(3); }

Routine CompleteFirstOfficeMission() {
    Log::Error("Reached Last");
    GameController::checkPointNumber = 3;
    LetPlayerWalk(false), Show({5});
    co_await Seconds(kWorkSeconds);
    Complete(2), Hide({5}), Animate(4), DeclareFinishable();
}

Routine CompleteSecondOfficeMission() {
    Complete(0), Caption(13, "Data transfer is in process..."), Show({5});
    co_await Seconds(kWorkSeconds);
    Hide({5}), Animate(12), DeclareFinishable();
}

// Separate from the alarm, so that a resume can restore the screen without sounding it again.
void ShowDriveRemoved() {
    Hide({9}), Caption(10, "Drive Removed SuccessFully.");
    if (const auto screen = PropComponent<Image>(10)) screen->color = Color::Rgb(0, 255, 0);
}

void RemoveDriveKillEnemies() { ShowDriveRemoved(), SoundAlarm(), Achieve(0); }

// Serves two spots with one call. While objective 0 is open this is the first door, and passing it
// completes that objective, so the next call plays the ending. Resuming completes it too, which
// keeps the choice right.
void ReachInFirstOffice(Vec3 here) {
    if (IsComplete(0)) return Run(CompleteFirstOfficeMission());
    Log::Error("Reached First");
    PastFirstOfficeDoor();
    GameController::RecordCheckpoint(1, here);
}

// One row for a mission and checkpoint number, with what brings back the state after it. Rows call
// the shared helpers, then add what live play did outside them, such as the arrow to 3 in the
// first prison mission.
const struct {
    AllMissions mission;
    int checkpoint;
    void (*restore)();
} kResumes[] = {
    {k_Prison1, 1, [] { FirstChargeIsSet(), ArrowTo(3); }},
    {k_Prison2, 1,
     [] {
         Hide({0, 1, 2}), UnlockCellBlock(), HeadForTheCells(), OpenGates(1);
     }},
    {k_Prison2, 2,
     [] {
         Hide({0, 1, 2}), UnlockCellBlock(), Run(RescueHostage(4)), OpenGates(0);
     }},
    {k_Prison3, 1, [] { Achieve(0), Show({0}), ArrowTo(0), ActivateHostages(0), SetKills(8); }},
    {k_Prison3, 2,
     [] {
         Show({1}), ArrowTo(1), Complete(1), NotifyObjective(2, 1);
         ReleaseHostage(2), ActivateHostages(0), Run(RescueHostage(2));
     }},
    {k_Office1, 1, PastFirstOfficeDoor},
    {k_Office1, 2, [] { Complete(0), CollectKey(); }},
    {k_Office3, 1, [] { Achieve(0), ShowDriveRemoved(), Show({11}); }},
    {k_Office3, 2,
     [] {
         Complete(0), Achieve(1), ShowDriveRemoved(), Show({11, 13}), Hide({12}), ArrowTo(13);
     }},
};

}  // namespace

void Stories::CollectAt(Vec3 here) {
    switch (Mission()) {
        case k_Prison1: return Run(PlantFirstBomb(here));
        case k_Prison2: return Run(GetKeyForPrisonComputerExterior());
        // Listed so that it does nothing. Falling to the default would count a collectible.
        case k_Prison3: return;
        case k_Office1:
            Log::Error("CollectKey");
            CollectKey();
            return GameController::RecordCheckpoint(2, here);
        case k_Office3: RemoveDriveKillEnemies(); return GameController::RecordCheckpoint(1, here);
        default: return Collect();
    }
}

void Stories::GetKeyToOpenPrisonDoor(Vec3 here) {
    UnlockCellBlock();
    HeadForTheCells();
    GameController::RecordCheckpoint(1, here);
}

void Stories::Reached(Vec3 here) {
    switch (Mission()) {
        case k_Prison1: return Run(BlowTheWall());
        case k_Prison2: return DeclareFinishable();
        case k_Prison3: return Run(PlayEndingSequenceOfPrison3());
        case k_Office1: return ReachInFirstOffice(here);
        case k_Office2: return Run(CompleteSecondOfficeMission());
        case k_Office3: return Complete(2), DeclareFinishable();
        default: return;
    }
}

// No pair occurs twice in the table, so at most one row runs. A number without a row leaves the
// scene as it is.
void Stories::Resume(int checkPointNumber) {
    for (const auto& resume : kResumes) {
        if (resume.mission == Mission() && resume.checkpoint == checkPointNumber) resume.restore();
    }
}

}  // namespace korvane
