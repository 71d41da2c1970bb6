#pragma once

#include <string>

#include "state/statistics/Scoring.h"

namespace korvane {

/// What a player has done in the endless missions since joining a tournament.
struct TournamentTotals {
    int kills = 0;
    int headKills = 0;
    int shotsFired = 0;
    int shotsHit = 0;
    int longestShot = 0;
    int seconds = 0;
};

/// Adds a mission to the totals saved for that tournament, and answers the new totals.
TournamentTotals AddToTournamentTotals(const std::string& tournamentId, const MissionFigures& mission);

/// All that the tournament service is told after a mission.
struct TournamentReport {
    std::string email;
    std::string userId;
    std::string userName;
    std::string tournamentId;
    TournamentTotals totals;
    int levelNumber = 0;  ///< the catalogue position of a won mission, else 0
};

}  // namespace korvane
