/*
 * Keeps running totals for each tournament in preferences whose keys begin with its id, apart from
 * the lifetime statistics and from other tournaments.
 */
#include "state/statistics/TournamentTotals.h"

#include "platform/storage/Pref.h"

namespace korvane {

TournamentTotals AddToTournamentTotals(const std::string& tournamentId, const MissionFigures& mission) {
    const auto saved = [&](const char* key) { return Pref<int>(tournamentId + key); };
    const SaveBatch batch;
    const Pref<int> longestShot = saved("StatslongestShotDistance");
    // A record, not a sum: with 80 saved, a shot of 92.7 stores 92 and one of 60 leaves 80.
    longestShot.Set(std::max(longestShot.Get(), TruncateToInt(mission.longestShot)));
    return {
        .kills = saved("StatstotalKills").Add(mission.kills),
        .headKills = saved("StatstotalheadKills").Add(mission.headKills),
        .shotsFired = saved("StatstotalShotsFired").Add(mission.shotsFired),
        .shotsHit = saved("StatstotalShotsHitEnemy").Add(mission.shotsHit),
        .longestShot = longestShot.Get(),
        .seconds = saved("StatstotalTimePlayed").Add(TruncateToInt(mission.seconds)),
    };
}

}  // namespace korvane
