/*
 * OnStart reads the mission's full health and connects the two gain animations; from then on
 * OnFrame copies the current counts, clock, health and ammunition into the labels. The low-time
 * and low-health alarms are switched through the public methods instead, and the enabled state of
 * each blink Loop doubles as the record of whether its alarm is on.
 */
#include "mission/screen/MissionHud.h"

#include "mission/GameController.h"
#include "mission/audio/LevelSoundManager.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/script/Script.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Loop.h"
#include "state/MissionFacts.h"
#include "state/statistics/GameStatisticsManager.h"
#include "state/tables/MissionDetails.h"

namespace korvane {

KORVANE_COMPONENT(MissionHud,
                  FIELDS(killCounter, levelTimeText, healthCounter, healthText, ammoCounter, ammoBulletsHUD,
                         totalPointsText, totalMedalsText, medalsGainedAnim, cashGainedAnim, suicideAttackWarning,
                         attackWarning, rangeWarning, suicideDistance, onLowHealth),
                  OPERATIONS(TriggerLowTime, UnTriggerLowTime, AnimateLowHealth, DeAnimateLowHealth,
                             EnableSuicideWarning, SetSuicideWarningTypeAttack));

namespace {

using Script::Mission;

constexpr Color kAlarmRed{1, 0.2f, 0.15f};
constexpr Color kHealthy = Color::Rgb(124, 195, 90);

// Serves both kills and ammunition: 7 of 20 reads "7 / 20", or "7 / ∞" in an endless mission.
std::string OutOf(int count, int total) {
    return IsEndlessMission(Mission()) ? fmt::format("{} / ∞", count) : fmt::format("{} / {}", count, total);
}

/// The missions that end in a run for the extraction point against its clock.
bool ShowsCheckpointCountdown() {
    constexpr AllMissions kRuns[] = {k_TunnelDestruction, k_TunnelHostages_Legendary, k_CompoundNight_Documents,
                                     k_PathwayDocuments, k_PathwayBlockage};
    return std::ranges::count(kRuns, Mission()) > 0;
}

// A goal timer set by the script comes first, then the checkpoint countdown, and otherwise the
// time played.
std::string ClockText() {
    if (auto goal = Script::GoalTimerText()) return std::move(*goal);
    const float countdown = GUIManagerInGame::Instance()->timerValueFromCP;
    const float played = GameStatisticsManager::Instance()->totalTimePlayedCurrentLevel;
    // A countdown of -1 or less counts as not running, while 0 is still shown as a countdown.
    const bool counting = countdown > -1 && ShowsCheckpointCountdown();
    return GUIManagerInGame::GetTimeString(TruncateToInt(counting ? countdown : played));
}

}  // namespace

void MissionHud::OnStart() {
    const MissionDetails& catalogue = MissionDetails::GetInstance();
    // Positions count from 1. Without a valid one, fullHealth keeps its default of 100.
    if (const int position = catalogue.GetMissionNumberFromEnum(Mission()); position > 0) {
        fullHealth = static_cast<float>(catalogue.missionsList[position - 1].playerHealth);
    }
    SetLowHealth(false);
    GameStatisticsManager::medalAnimationChanged.Connect(*this, [this](bool on) { medalsGainedAnim->SetActive(on); });
    GameStatisticsManager::cashAnimationChanged.Connect(*this, [this](bool on) { cashGainedAnim->SetActive(on); });
}

void MissionHud::OnFrame() {
    totalPointsText->text = std::to_string(GameStatisticsManager::Instance()->totalCash);
    totalMedalsText->text = std::to_string(GameStatisticsManager::Instance()->totalMedals);
    // The balances above are refreshed even while the kill counter is not live; the combat
    // readouts below are skipped.
    if (!killCounter->IsLive()) return;

    // The boss comes on top of enemiesShouldDie, in step with the win rule, which asks for more
    // kills than that number. With 10 enemies the total reads 11.
    const int boss = Mission() == k_CompoundNight_Boss ? 1 : 0;
    killCounter->text = OutOf(GUIManagerInGame::KilledAnimals, *GameController::enemiesShouldDie + boss);
    levelTimeText->text = ClockText();
    healthCounter->fillAmount = Clamp01(*GUIManagerInGame::health / fullHealth);
    healthText->text = std::to_string(std::max(0, RoundToInt(*GUIManagerInGame::health)));
    ShowAmmunition();
}

void MissionHud::ShowAmmunition() const {
    const int loaded = GUIManagerInGame::magazinebullets, capacity = GUIManagerInGame::totalbulletsPerMagazine;
    ammoCounter->text = OutOf(loaded, GUIManagerInGame::totalbullets);
    for (int i = 0, icons = ammoBulletsHUD.Count(); i < icons; ++i) {
        // Multiplying both sides avoids a division and rounds a part-used icon up: 8 rounds of 30
        // on 10 icons give 80 > i * 30, which lights icons 0, 1 and 2. An empty magazine lights
        // none.
        ammoBulletsHUD[i]->SetActive(loaded * icons > i * capacity);
    }
}

void MissionHud::SetLowTime(bool low) {
    Loop& blink = *levelTimeText->Get<Loop>();
    // Repeated calls with the same state stop here, so the timer sound is not started again.
    if (blink.IsEnabled() == low) return;
    blink.SetEnabled(low);
    levelTimeText->color = low ? kAlarmRed : kWhite;
    if (const auto audio = LevelSoundManager::Instance()) low ? audio->PlayTimerSound() : audio->StopTimerSound();
}

void MissionHud::SetLowHealth(bool low) {
    Loop& blink = *healthCounter->Get<Loop>();
    // Must be read before the blink is switched, or the change from off to on could not be told
    // and onLowHealth would not run.
    const bool starts = low && !blink.IsEnabled();
    blink.SetEnabled(low);
    healthCounter->color = low ? kAlarmRed : kHealthy;
    if (starts) onLowHealth.Run();
}

void MissionHud::SetSuicideWarningTypeAttack(bool isAttack) {
    attackWarning->SetActive(isAttack);
    rangeWarning->SetActive(!isAttack);
}

void MissionHud::DisableWarningAfterDelay(float sec) {
    CancelCalls("DisableSuicideWarning");
    CallAfter(sec, "DisableSuicideWarning", [this] {
        // Tested when the delay is over, so a switch to the attack warning in the meantime keeps
        // the panel up.
        if (rangeWarning->IsActiveSelf()) EnableSuicideWarning(false);
    });
}

}  // namespace korvane
