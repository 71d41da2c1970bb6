#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "state/Identifiers.h"
#include "state/statistics/TournamentTotals.h"

namespace korvane {

class Label;

/// Owns the two currencies, each mode's lifetime statistics and the counters of the running mission. It sits on the
/// managers object, and so outlives every scene.
class GameStatisticsManager : public Component {
public:
    /// Null until the managers object exists.
    static Ref<GameStatisticsManager> Instance() { return instance; }

    /// For the result screen, raised by the roll-up before it saves.
    static inline Signal<int /*headKills*/, int /*accuracy*/, int /*longestShot*/> missionRolledUp;
    /// For the in-mission screen's two animations.
    static inline Signal<bool /*shown*/> medalAnimationChanged;
    static inline Signal<bool /*shown*/> cashAnimationChanged;
    /// For the platform's game services.
    static inline Signal<int /*leaderboard*/, int64_t /*score*/> leaderboardScored;
    static inline Signal<int /*achievement*/, double /*percent*/> achievementReached;
    /// For the tournament service.
    static inline Signal<const TournamentReport&> tournamentScored;

    int totalMedals = 0;
    int totalCash = 0;

    // Lifetime statistics of the Heroic mode, and then of the Legendary. An accuracy is as of the last `LoadStats`.
    int totalKills = 0;
    int totalheadKills = 0;
    int totalShotsFired = 0;
    int totalShotsHitEnemy = 0;
    int accuracy = 0;
    float totalKillPoints = 0;
    int longestShotDistance = 0;
    float totalTimePlayed = 0;

    int totalKillsLegendary = 0;
    int totalheadKillsLegendary = 0;
    int totalShotsFiredLegendary = 0;
    int totalShotsHitEnemyLegendary = 0;
    int accuracyLegendary = 0;
    float totalKillPointsLegendary = 0;
    int longestShotDistanceLegendary = 0;
    float totalTimePlayedLegendary = 0;

    /// One mode's statistics under common names.
    struct Lifetime {
        int& kills;
        int& headKills;
        int& shotsFired;
        int& shotsHit;
        int& accuracy;
        float& killPoints;
        int& longestShot;
        float& seconds;
    };
    Lifetime LifetimeOf(GameMode mode);

    // The running mission, or the last one.
    int killsCurrentLevel = 0;
    int headKillsCurrentLevel = 0;
    int shotsFiredCurrentLevel = 0;
    int shotsHitEnemyCurrentLevel = 0;
    int accuracyCurrentLevel = 0;
    int killPointsCurrentLevel = 0;
    float longestShotDistanceCurrentLevel = 0;
    float totalTimePlayedCurrentLevel = 0;

    Ref<SceneObject> killPointsObj;
    Ref<Label> killpointsText;
    Ref<SceneObject> killPointsHeadObj;
    Ref<Label> killpointsHeadText;
    Sound headShotAudio;
    List<int> missionCashOnSuccess;  ///< by sequence number in the catalogue
    /// The advertising manager's object, which is switched on when this component starts.
    Ref<SceneObject> adsManager;

    void LoadStats();
    void SaveStats();

    /// Both save at once. A negative amount lowers the balance.
    void IncrementCash(int cashToAdd);
    void IncrementMedals(int medalsToAdd);
    /// Counts the medals up under the in-mission animation.
    void AddMedals(int meds);
    void OffMedalAnim() { medalAnimationChanged.Raise(false); }
    void OffCashAnim() { cashAnimationChanged.Raise(false); }

    /// Zeroes the mission's counters, all but its time.
    void ResetCurrentLevelPoints();
    void UpdateCurrentLevelAccuracy();
    /// Points for one kill, shown in the popup of its kind; they wait their turn while that popup shows.
    void GiveKillPoints(int num, bool head);
    void GiveBonusPts(int num);

    /// 0 to 3.
    int CalculateRewardedStarts() const;
    float IdealMissionTime() const;
    /// Once for each finished mission: adds it to the current mode's totals, saves, and posts the platform scores.
    void UpdateCurrentLevelStatsToTotalStats();
    /// Before the roll-up. Does nothing unless the mission is endless and a tournament was joined.
    void TournamentSaveStats(bool missionWon);
    std::string GetTournamentKey() const;

private:
    void OnCreate() override;
    void OnStart() override;

    void EnablePlayerPrefs();
    Lifetime CurrentLifetime();
    MissionFigures CurrentMission() const;
    void GPGSPushLeaderboardData() const;
    void GPGSPushAchievementData() const;

    Routine GiveKillPointsAfter(Ref<SceneObject> popup, int num, bool head);
    Routine UpdateTotalKillPoints(int num);
    Routine UpdateKillPointsUI(int num, Ref<SceneObject> popup, Ref<Label> label);
    Routine UpdateTotalMedals(int meds);

    static inline Ref<GameStatisticsManager> instance;

    bool updatingPrev = false;  // a transfer of kill points is under way
    bool updatingPrevMeds = false;
};

}  // namespace korvane
