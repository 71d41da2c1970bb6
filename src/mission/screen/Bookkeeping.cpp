/*
 * Settles a finished mission. BookMission takes the catalogue position from the stored current
 * level, rolls the mission's statistics into the totals, stores progress and stars for a win, pays
 * the cash and then sends the scores. The result goes back to the caller as a MissionAccount.
 */
#include "mission/screen/Bookkeeping.h"

#include "mission/screen/ScreenPorts.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shop/achievements/AchievementsManager.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

/// Missions from here on are opened one by one, through "MissionUnlockedNumber".
constexpr int kLastCountedPosition = 26;
constexpr int kMostStars = 3;

void PushScores() {
    if (kUserNameGooglePlay.Get().empty()) return Log::Info("USER NOT REGISTERED TO GOOGLE PLAY");
    screenPorts->uploadStatistics();
}

void Report(bool won, int seconds) {
    const AnalyticsManager& analytics = AnalyticsManager::GetInstance();
    won ? analytics.MissionComplete() : analytics.MissionFail();
    won ? analytics.MissionCompleteTime(seconds) : analytics.MissionFailedTime(seconds);
}

void StoreProgress(int position) {
    // Heroic progress is a counter that only rises and stops at 26, plus one mark per position:
    // winning 27 sets its mark and leaves the counter alone. Legendary positions follow the heroic
    // ones, so the heroic total is subtracted first.
    if (GameState::GetInstance().currentGameMode == GameMode::Heroic) {
        if (kMissionsCompleted.Get() < position && position <= kLastCountedPosition) kMissionsCompleted.Set(position);
        kMissionUnlockedNumber(position).Set(1);
    } else if (const int legendary = position - GameState::totalMissionsHeroic;
               kMissionsCompletedLegendary.Get() < legendary) {
        kMissionsCompletedLegendary.Set(legendary);
    }
    AchievementsManager::GetInstance().UpdateMissions(kMissionsCompleted.Get());
}

int AwardStars(int position) {
    const GameState& state = GameState::GetInstance();
    const bool nothingToShoot = state.currentMission == k_Office1 || state.currentMission == k_Office2;
    const int stars = nothingToShoot ? kMostStars : GameStatisticsManager::Instance()->CalculateRewardedStarts();
    const Pref<int> best = kRewards(state.currentGameMode, position);
    // A poorer replay keeps the stored best, but the caller still gets the stars of this run.
    if (best.Get() < stars) best.Set(stars);
    return stars;
}

}  // namespace

// Position 1 pays 65, position 2 pays 70 and position 10 pays 110; anything below 1 pays like 1.
int CashForWinning(int position) { return std::max(position - 1, 0) * 5 + 65; }

MissionAccount BookMission(bool won) {
    // Must outlive the writes below, which it gathers into one save.
    const SaveBatch together;
    GameStatisticsManager& statistics = *GameStatisticsManager::Instance();
    const int position = kCurrentLevel.Get();

    statistics.TournamentSaveStats(won);
    statistics.UpdateCurrentLevelStatsToTotalStats();
    Report(won, TruncateToInt(statistics.totalTimePlayedCurrentLevel));
    if (won) StoreProgress(position);
    AchievementsManager::GetInstance().UpdateTimeAchievement();

    const MissionAccount account{won ? CashForWinning(position) : Random::Range(10, 21),
                                 won ? AwardStars(position) : 0};
    statistics.IncrementCash(account.cash);
    PushScores();
    return account;
}

}  // namespace korvane
