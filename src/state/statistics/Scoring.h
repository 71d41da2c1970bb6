#pragma once

namespace korvane {

/// Hits of shots fired in whole percent, rounded down; 0 without a shot.
int AccuracyPercent(int shotsHit, int shotsFired);

/// How one mission was played.
struct MissionFigures {
    int kills = 0;
    int headKills = 0;
    int shotsFired = 0;
    int shotsHit = 0;
    float longestShot = 0;  ///< metres
    float seconds = 0;
};

struct StarRating {
    float headShots;  ///< up to 1
    float accuracy;   ///< up to 1
    float distance;   ///< up to 0.5
    float speed;      ///< up to 0.5

    float Sum() const { return headShots + accuracy + distance + speed; }
    int Stars() const;
};

StarRating RateMission(const MissionFigures& mission, float idealSeconds);

}  // namespace korvane
