/*
 * Carries the scripts' words to the objectives, the arrow, the in-mission screen and the sound.
 * Most go through one helper that finds the manager from the method it is given and skips the call
 * when the scene has none. Questions answer no, or not low, without their manager. The kill count
 * is static and so needs no screen to exist.
 */
#include "mission/audio/LevelSoundManager.h"
#include "mission/objectives/GPSIndicator.h"
#include "mission/objectives/ObjectivesManager.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/screen/MissionHud.h"
#include "mission/script/Script.h"
#include "state/Translate.h"

namespace korvane {
namespace {

/// Calls the scene's one `Manager`, if it has one.
template <class Manager, class... Parameters, class... Arguments>
void Tell(void (Manager::*operation)(Parameters...), const Arguments&... arguments) {
    // Arguments and parameters are deduced apart, so the usual conversions still apply at the
    // call. Default arguments do not work through a pointer to a method, so a caller has to pass
    // every argument.
    if (Manager* manager = Manager::Instance().Get()) (manager->*operation)(arguments...);
}

}  // namespace

void Script::Notify(const std::string& text, float delay) {
    Tell(&ObjectivesManager::ShowNotificiationAlert, text, delay);
}
void Script::NotifyTranslated(const std::string& text, float delay) {
    Tell(&ObjectivesManager::ShowTranslatedAlert, text, delay);
}
void Script::NotifyObjective(int objective, float delay) {
    Tell(&ObjectivesManager::AnnounceObjective, objective, delay);
}
void Script::Complete(int objective) { Tell(&ObjectivesManager::ObjectiveCompleted, objective); }

// An objective that does not exist counts as not complete, the opposite of the goal questions,
// which answer yes when their manager is absent.
bool Script::IsComplete(int objective) {
    const Ref<ObjectivesManager> manager = ObjectivesManager::Instance();
    return manager && manager->missionObjectives.HasIndex(objective) &&
           manager->missionObjectives[objective].isComplete;
}

// A literal 0 picks this overload, as an exact match for int, and so means the first prop and not
// a null target.
void Script::ArrowTo(int prop) { ArrowTo(Prop(prop)); }
void Script::ArrowTo(Ref<SceneObject> target) { Tell(&GPSIndicator::EnableGPSIndicator, target); }
void Script::ArrowOff() { Tell(&GPSIndicator::DisableGPSIndicator); }

void Script::CountQuarryToCome(EnemyKind kind) {
    const Ref<ObjectivesManager> manager = ObjectivesManager::Instance();
    if (!manager) return;
    // Each comparison adds 1 or 0, so at most one total grows, and a kind not listed here changes
    // nothing.
    manager->gunners += kind == EnemyKind::Gunner;
    manager->suicdeBombers += kind == EnemyKind::Suicide;
    manager->snipers += kind == EnemyKind::Sniper;
    manager->bazookas += kind == EnemyKind::Bazooka;
}

int Script::Kills() { return GUIManagerInGame::KilledAnimals; }
void Script::SetKills(int kills) { GUIManagerInGame::KilledAnimals = kills; }
bool Script::AllKilled() { return GUIManagerInGame::AllKilled(); }
void Script::FailAfter(float delay) { Tell(&GUIManagerInGame::FailMissionWithWait, delay); }
void Script::FailNow() { Tell(&GUIManagerInGame::FailMission); }

void Script::ShowTimeLeft(float seconds) {
    WarnIfTimeIsLow(seconds);
    if (const auto screen = GUIManagerInGame::Instance()) screen->timerValueFromCP = seconds;
}

// Works one way: if time is added and the countdown rises above the cutoff again, the warning
// stays until it is ended with SetLowTimeWarning(false).
void Script::WarnIfTimeIsLow(float seconds) {
    if (IsTimeLow(seconds)) SetLowTimeWarning(true);
}

bool Script::IsTimeLow(float seconds) {
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    // The cutoff itself is not yet low: with a cutoff of 10, 10.0 gives false and 9.9 gives true.
    return screen && seconds < static_cast<float>(screen->lowTimeCutoff);
}

void Script::SetLowTimeWarning(bool on) {
    const Ref<GUIManagerInGame> screen = GUIManagerInGame::Instance();
    if (screen) on ? screen->hud->TriggerLowTime() : screen->hud->UnTriggerLowTime();
}

// A count is put together from the translated word, so it is shown as it stands.
void Script::NotifyCount(std::string_view what, int count, int total, float delay) {
    NotifyTranslated(fmt::format("{}: {}/{}", Translate(what), count, total), delay);
}
void Script::NotifyTally(std::string_view what, int count, int total, float delay) {
    NotifyTranslated(fmt::format("{} {}/{}", Translate(what), count, total), delay);
}

void Script::VoiceOver(int number, float delay) { Tell(&LevelSoundManager::PlayLevelAVoiceOver, number, delay); }
void Script::LoopEffect(int number, float delay) {
    Tell(&LevelSoundManager::PlayLevelASoundEffect, number, true, delay);
}
void Script::StopEffect() { Tell(&LevelSoundManager::StopLevelASoundEffect); }
void Script::SoundAlarm() { Tell(&LevelSoundManager::AlertAlarm); }
void Script::StartMusic() { Tell(&LevelSoundManager::PlayBackGroundMusic); }

}  // namespace korvane
