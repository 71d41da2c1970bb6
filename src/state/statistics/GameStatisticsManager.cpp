/*
 * Keeps the lifetime totals, the medal and cash balances and the running mission's counters, and
 * carries them to and from the saved preferences. Creation writes the first-run values if they are
 * due and then loads; later changes are made in the fields and reach storage only with a save.
 * Kill points and medals trickle into the totals over physics steps, with a flag for each so that
 * one transfer runs at a time. After a mission the star rating and the tournament report read its
 * counters, and the roll-up adds them to the current mode's totals, saves, and signals scores and
 * achievements.
 */
#include "state/statistics/GameStatisticsManager.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Label.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/SoundEffects.h"

namespace korvane {
namespace {

constexpr struct { int cash = 350, medals = 7, grenades = 3, vests = 1; } kFirstRunGoods;

constexpr int kTransferSteps = 30;
constexpr float kPopupCountSeconds = 1;
constexpr float kPopupHoldSeconds = 0.25f;
constexpr float kMedalAnimationSeconds = 2.5f;

// These numbers go out with `leaderboardScored`, so its listeners depend on the order here and on
// the start at 1.
enum Leaderboard { kTimeBoard = 1, kAccuracyBoard, kLongestShotBoard, kHeadKillsBoard, kKillsBoard };

/// Platform achievements 0 to 2 are for so many kills, 3 to 5 for so many head-shot kills.
constexpr int kAchievementSteps[] = {50, 100, 200};

/// Calls `visit(preference, field)` for everything that is saved.
template <class Visit>
void ForEachSavedValue(GameStatisticsManager& stats, Visit visit) {
    for (const GameMode mode : {GameMode::Heroic, GameMode::Legendary}) {
        const auto saved = [&]<class T>(std::string key, T& field) {
            // The field's type picks the preference's type. Heroic uses the bare key and Legendary
            // a suffixed one: "StatstotalKills" and "StatstotalKillsLegendary". Changing either
            // form would lose touch with totals already saved.
            visit(Pref<T>(mode == GameMode::Heroic ? key : key + "Legendary"), field);
        };
        // `totals` is const but holds references, so `visit` receives the manager's own fields and
        // can fill them. The accuracies are left out because `LoadStats` derives them.
        const auto totals = stats.LifetimeOf(mode);
        saved("StatstotalKills", totals.kills);
        saved("StatstotalheadKills", totals.headKills);
        saved("StatstotalShotsFired", totals.shotsFired);
        saved("StatstotalShotsHitEnemy", totals.shotsHit);
        saved("StatstotalKillPoints", totals.killPoints);
        saved("StatslongestShotDistance", totals.longestShot);
        saved("StatstotalTimePlayed", totals.seconds);
    }
    visit(kStatsTotalMedals, stats.totalMedals);
    visit(kStatsTotalCash, stats.totalCash);
}

void AddTo(int& total, int amount) { total = SaturatingAdd(total, amount); }

// Writes this one balance only; other fields that have changed wait for `SaveStats`.
void AddAndSave(int& balance, int amount, const Pref<int>& pref) {
    AddTo(balance, amount);
    pref.Set(balance);
    SavePreferences();
}

}  // namespace

KORVANE_COMPONENT(GameStatisticsManager,
                  FIELDS(totalMedals, totalCash, totalKills, totalheadKills, totalShotsFired, totalShotsHitEnemy,
                         accuracy, totalKillPoints, longestShotDistance, totalTimePlayed, totalKillsLegendary,
                         totalheadKillsLegendary, totalShotsFiredLegendary, totalShotsHitEnemyLegendary,
                         accuracyLegendary, totalKillPointsLegendary, longestShotDistanceLegendary,
                         totalTimePlayedLegendary, killsCurrentLevel, headKillsCurrentLevel, shotsFiredCurrentLevel,
                         shotsHitEnemyCurrentLevel, accuracyCurrentLevel, killPointsCurrentLevel,
                         longestShotDistanceCurrentLevel, totalTimePlayedCurrentLevel, killPointsObj, killpointsText,
                         killPointsHeadObj, killpointsHeadText, headShotAudio, missionCashOnSuccess, adsManager),
                  OPERATIONS(LoadStats, SaveStats, IncrementCash, IncrementMedals, AddMedals, OffMedalAnim, OffCashAnim,
                             ResetCurrentLevelPoints, UpdateCurrentLevelAccuracy, GiveKillPoints, GiveBonusPts,
                             CalculateRewardedStarts, IdealMissionTime, UpdateCurrentLevelStatsToTotalStats,
                             TournamentSaveStats, GetTournamentKey));

void GameStatisticsManager::OnCreate() {
    instance = this;
    // The flag stays 0 until the first-run goods have been handed out. They go to the preferences
    // and not to the fields, so this has to come before the load below.
    if (kFirstTimeLoaded.Get() == 0) EnablePlayerPrefs();
    SavePreferences();
    LoadStats();  // at once: a `SaveStats` before it would wipe the saved totals
}

void GameStatisticsManager::OnStart() {
    Object().KeepAcrossScenes();
    if (adsManager) adsManager->SetActive(true);
    LoadStats();
}

void GameStatisticsManager::EnablePlayerPrefs() {
    kGrenades.Set(kFirstRunGoods.grenades);
    kHasArmor.Set(kFirstRunGoods.vests);
    kStatsTotalMedals.Set(kFirstRunGoods.medals);
    kStatsTotalCash.Set(kFirstRunGoods.cash);
    kFirstTimeLoaded.Set(1);
    kAutoFire.Set(1);
}

// Both lists are positional and must follow the order in which `Lifetime` declares its members.
// Most of those are `int&`, so two swapped entries would still compile and mix up the statistics.
GameStatisticsManager::Lifetime GameStatisticsManager::LifetimeOf(GameMode mode) {
    if (mode == GameMode::Heroic) {
        return {totalKills, totalheadKills,  totalShotsFired,     totalShotsHitEnemy,
                accuracy,   totalKillPoints, longestShotDistance, totalTimePlayed};
    }
    return {totalKillsLegendary, totalheadKillsLegendary,  totalShotsFiredLegendary,     totalShotsHitEnemyLegendary,
            accuracyLegendary,   totalKillPointsLegendary, longestShotDistanceLegendary, totalTimePlayedLegendary};
}

// Asks for the mode at each call, and the result refers to the fields themselves: adding to a
// member of it changes the manager.
GameStatisticsManager::Lifetime GameStatisticsManager::CurrentLifetime() {
    return LifetimeOf(GameState::GetInstance().currentGameMode);
}

// A copy in the order of `MissionFigures`, so later changes to the counters do not reach it.
MissionFigures GameStatisticsManager::CurrentMission() const {
    return {killsCurrentLevel,         headKillsCurrentLevel,           shotsFiredCurrentLevel,
            shotsHitEnemyCurrentLevel, longestShotDistanceCurrentLevel, totalTimePlayedCurrentLevel};
}

void GameStatisticsManager::LoadStats() {
    // Takes each field by reference in order to overwrite it, so any change not yet saved is lost
    // here.
    ForEachSavedValue(*this, [](const auto& pref, auto& field) { field = pref.Get(); });
    accuracy = AccuracyPercent(totalShotsHitEnemy, totalShotsFired);
    accuracyLegendary = AccuracyPercent(totalShotsHitEnemyLegendary, totalShotsFiredLegendary);
}

void GameStatisticsManager::SaveStats() {
    ForEachSavedValue(*this, [](const auto& pref, auto field) { pref.Set(field); });
    SavePreferences();
}

void GameStatisticsManager::IncrementCash(int cashToAdd) { AddAndSave(totalCash, cashToAdd, kStatsTotalCash); }

void GameStatisticsManager::IncrementMedals(int medalsToAdd) {
    AddAndSave(totalMedals, medalsToAdd, kStatsTotalMedals);
}

void GameStatisticsManager::AddMedals(int meds) {
    medalAnimationChanged.Raise(true);
    // The animation is switched off after 2.5 seconds, however long the count takes at one medal
    // per physics step.
    CallAfter(kMedalAnimationSeconds, &GameStatisticsManager::OffMedalAnim);
    Start(UpdateTotalMedals(meds));
}

Routine GameStatisticsManager::UpdateTotalMedals(int meds) {
    while (updatingPrevMeds) co_await NextPhysicsStep();
    // Nothing suspends between the wait's last test and this line, so of several waiting counts
    // only one gets through; the others go on waiting until the flag is cleared.
    updatingPrevMeds = true;
    // Zero or a negative number adds nothing, unlike in `IncrementMedals`, but the save below
    // still happens.
    for (int added = 0; added < meds; ++added) {
        AddTo(totalMedals, 1);
        co_await NextPhysicsStep();
    }
    updatingPrevMeds = false;
    SaveStats();
}

void GameStatisticsManager::ResetCurrentLevelPoints() {
    killsCurrentLevel = 0;
    headKillsCurrentLevel = 0;
    shotsFiredCurrentLevel = 0;
    shotsHitEnemyCurrentLevel = 0;
    accuracyCurrentLevel = 0;
    killPointsCurrentLevel = 0;
    longestShotDistanceCurrentLevel = 0;
}

void GameStatisticsManager::UpdateCurrentLevelAccuracy() {
    accuracyCurrentLevel = AccuracyPercent(shotsHitEnemyCurrentLevel, shotsFiredCurrentLevel);
}

void GameStatisticsManager::GiveKillPoints(int num, bool head) {
    const Ref<SceneObject> popup = head ? killPointsHeadObj : killPointsObj;
    // While the popup is busy the whole award is put off, points included, so none of it is
    // counted twice when this method is called again. The head-shot popup and the ordinary one are
    // separate and can show together.
    if (popup && popup->IsActiveSelf()) {
        Start(GiveKillPointsAfter(popup, num, head));
        return;
    }
    // The mission's counter gets the points at once, whereas the lifetime total is fed step by
    // step. Both happen even if no popup object is set.
    AddTo(killPointsCurrentLevel, num);
    Start(UpdateTotalKillPoints(num));
    if (popup) Start(UpdateKillPointsUI(num, popup, head ? killpointsHeadText : killpointsText));
    if (head) PlayEffect(headShotAudio);
}

Routine GameStatisticsManager::GiveKillPointsAfter(Ref<SceneObject> popup, int num, bool head) {
    while (popup->IsActiveSelf()) co_await NextPhysicsStep();
    // Goes back through the full check, because another waiting award may have taken the popup
    // first; this one then waits again.
    GiveKillPoints(num, head);
}

Routine GameStatisticsManager::UpdateTotalKillPoints(int num) {
    while (updatingPrev) co_await NextPhysicsStep();
    updatingPrev = true;
    // The division is done in float so that small awards are not lost: 60 points give 2 a step,
    // and 10 points give a third of a point, where whole numbers would give 0.
    const float part = static_cast<float>(num) / kTransferSteps;
    for (int step = 0; step < kTransferSteps; ++step) {
        CurrentLifetime().killPoints += part;
        co_await NextPhysicsStep();
    }
    updatingPrev = false;
    // Saved once at the end of the transfer, not at each of its 30 steps.
    SaveStats();
}

Routine GameStatisticsManager::UpdateKillPointsUI(int num, Ref<SceneObject> popup, Ref<Label> label) {
    popup->SetActive(true);
    // Counts up in proportion to the time passed: for 50 points the label reads "+25" after half a
    // second.
    for (float elapsed = 0; elapsed <= kPopupCountSeconds; elapsed += Time::kPhysicsStep) {
        label->text = fmt::format("+{}", TruncateToInt(static_cast<float>(num) * elapsed / kPopupCountSeconds));
        co_await NextPhysicsStep();
    }
    // The summed steps need not land exactly on one second, so the loop may end just short of the
    // full number; this line makes the last text exact.
    label->text = fmt::format("+{}", num);
    co_await Seconds(kPopupHoldSeconds);
    // Hiding the popup is also what lets the next waiting award of its kind go ahead.
    popup->SetActive(false);
}

void GameStatisticsManager::GiveBonusPts(int num) {
    AddTo(killPointsCurrentLevel, num);
    // Credited in one go, without popup or save; the points reach storage with the next
    // `SaveStats`.
    CurrentLifetime().killPoints += static_cast<float>(num);
}

int GameStatisticsManager::CalculateRewardedStarts() const {
    // Rates the mission's own counters and leaves the totals alone, so it gives the same answer
    // before and after the roll-up.
    const StarRating rating = RateMission(CurrentMission(), IdealMissionTime());
    Log::Info("Stars Calculated: {} ---- Criterias: {},{},{},{}", rating.Sum(), rating.headShots, rating.accuracy,
              rating.distance, rating.speed);
    return rating.Stars();
}

float GameStatisticsManager::IdealMissionTime() const {
    return FactsOfMission(GameState::GetInstance().currentMission).idealSeconds;
}

void GameStatisticsManager::UpdateCurrentLevelStatsToTotalStats() {
    // Must come first, since the signal below carries this percentage.
    UpdateCurrentLevelAccuracy();
    const MissionFigures mission = CurrentMission();
    // The lifetime record is in whole units, so a shot of 87.9 counts as 87 and does not beat a
    // record of 87.
    const int longestShot = TruncateToInt(mission.longestShot);
    const Lifetime totals = CurrentLifetime();
    AddTo(totals.kills, mission.kills);
    AddTo(totals.headKills, mission.headKills);
    AddTo(totals.shotsFired, mission.shotsFired);
    AddTo(totals.shotsHit, mission.shotsHit);
    totals.seconds += mission.seconds;
    totals.longestShot = std::max(totals.longestShot, longestShot);

    missionRolledUp.Raise(mission.headKills, accuracyCurrentLevel, longestShot);
    SaveStats();
    GPGSPushLeaderboardData();
    GPGSPushAchievementData();
}

// The platform's boards and achievements know only the Heroic mode.
void GameStatisticsManager::GPGSPushLeaderboardData() const {
    constexpr float kLongestTimeScore = 9e18f;
    Log::Info("LB PUSH");
    // The score is in thousandths of a second. The upper limit lies just below the largest
    // `int64_t`, about 9.22e18, because converting a float beyond that range is undefined.
    leaderboardScored.Raise(kTimeBoard, static_cast<int64_t>(Clamp(totalTimePlayed * 1000, 0, kLongestTimeScore)));
    // Widened before the multiplication; 57 percent is sent as 5700.
    leaderboardScored.Raise(kAccuracyBoard, int64_t{accuracy} * 100);
    leaderboardScored.Raise(kLongestShotBoard, longestShotDistance);
    leaderboardScored.Raise(kHeadKillsBoard, totalheadKills);
    leaderboardScored.Raise(kKillsBoard, totalKills);
}

void GameStatisticsManager::GPGSPushAchievementData() const {
    Log::Info("ACH PUSH");
    Log::Info("kills:{}", totalKills);
    Log::Info("head-kills:{}", totalheadKills);
    Log::Info("ACH PUSH");
    int achievement = 0;
    for (const int count : {totalKills, totalheadKills}) {
        for (const int needed : kAchievementSteps) {
            if (count >= needed) achievementReached.Raise(achievement, 100);
            // Counts on even when the step was not reached, so that each number keeps its meaning.
            // With 120 kills and 60 head kills, achievements 0, 1 and 3 are raised. They are
            // raised again after every later mission, so listeners must expect repeats.
            ++achievement;
        }
    }
}

void GameStatisticsManager::TournamentSaveStats(bool missionWon) {
    const std::string tournamentId = GetTournamentKey();
    if (tournamentId.empty() || !IsEndlessMission(GameState::GetInstance().currentMission)) return;
    // Adds to the saved tournament totals on each call, so a second call for the same mission
    // would count it twice.
    const TournamentTotals totals = AddToTournamentTotals(tournamentId, CurrentMission());
    tournamentScored.Raise({kTournamentUserEmail.Get(), kTournamentUserId.Get(), kTournamentUserName.Get(),
                            tournamentId, totals, missionWon ? kCurrentLevel.Get() : 0});
}

std::string GameStatisticsManager::GetTournamentKey() const { return kTournamentId.Get(); }

}  // namespace korvane
