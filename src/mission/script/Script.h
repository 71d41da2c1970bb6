#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/scene/SceneObject.h"
#include "state/Identifiers.h"
#include "state/tables/EnemyPreset.h"

/// The words in which the missions' scripts are written. Each does nothing where the scene lacks what it speaks to.
/// Delays are seconds of game time, and texts are English.
namespace korvane::Script {

AllMissions Mission();
void DeclareFinishable();

// Props are the entries of the controller's `EnableWithWaveNumber`. One that is missing is logged and skipped.

Ref<SceneObject> Prop(int index);
template <class T>
Ref<T> PropComponent(int index) {
    const Ref<SceneObject> prop = Prop(index);
    return prop ? prop->Get<T>() : nullptr;
}
void Show(std::initializer_list<int> props);
void Hide(std::initializer_list<int> props);
/// Sets the prop's animator going.
void Animate(int prop);
/// Writes on the prop's first label.
void Caption(int prop, const std::string& text);
void LetPlayerWalk(bool allowed);

// The in-mission screen

void Notify(const std::string& text, float delay);
/// A text already in the player's language, such as one put together from translated words.
void NotifyTranslated(const std::string& text, float delay);
/// "Packages: 2/3"
void NotifyCount(std::string_view what, int count, int total, float delay);
/// "Dead Gunners 2/6"
void NotifyTally(std::string_view what, int count, int total, float delay);
void NotifyObjective(int objective, float delay);
void Complete(int objective);
bool IsComplete(int objective);
void ArrowTo(int prop);
void ArrowTo(Ref<SceneObject> target);
void ArrowOff();
/// Adds an enemy of the mission to the total that its kind's banner counts up to.
void CountQuarryToCome(EnemyKind kind);

int Kills();
void SetKills(int kills);
bool AllKilled();
void FailAfter(float delay);
void FailNow();
/// For a checkpoint's countdown, every frame.
void ShowTimeLeft(float seconds);
/// For any countdown, every frame: starts the warning once time is short.
void WarnIfTimeIsLow(float seconds);
bool IsTimeLow(float seconds);
void SetLowTimeWarning(bool on);
inline void EndLowTimeWarning() { SetLowTimeWarning(false); }

// The level's sound

void VoiceOver(int number, float delay);
void LoopEffect(int number, float delay);
void StopEffect();
void SoundAlarm();
void StartMusic();

// Hostages, charges and other goals

void ActivateHostages(int wave);
bool HostagesSaved(int wave);
/// Of the hostage manager's current wave.
void ReleaseTiedHostages();
void ReleaseHostage(int prop);
bool AllHostagesSaved();
bool CurrentHostagesSaved();
Ref<SceneObject> CurrentHostage();
/// Those of the current wave that have been activated.
List<Ref<SceneObject>> ActiveHostages();
void ActivateBombs(int wave);
bool BombsDefused(int wave);
bool AllBombsDefused();
bool AllTargetsDestroyed();
/// What the mission's clock shows while a hostage, charge, package or target countdown decides it.
std::optional<std::string> GoalTimerText();
bool HasExtendableCountdown();
void HoldLastWave(bool hold);
/// Lights the extraction point, perhaps with a countdown, and completes the first objective.
void OpenExtraction(std::optional<float> seconds);
/// The same with its banner, and one more wave in the way.
void CallForExtraction(float seconds);
void ShowShipment(int index);
void Collect();
void Destruct();
void SpinRotor(int prop);

// Vehicles

/// The one tagged "Car" drives on.
void ReleaseCar();

}  // namespace korvane::Script
