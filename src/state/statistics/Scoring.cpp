/*
 * Turns a mission's counts into a percentage and a star rating of four capped parts, which add up
 * to at most 3.
 */
#include "state/statistics/Scoring.h"

#include "platform/core/Math.h"

namespace korvane {
namespace {

constexpr float kHalfStar = 0.5f;
constexpr float kFullScoreDistance = 100;

// The test for zero keeps a mission without shots or kills from dividing by zero.
float Share(int part, int whole) { return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

int AccuracyPercent(int shotsHit, int shotsFired) { return TruncateToInt(Share(shotsHit, shotsFired) * 100); }

// Only the sum is rounded: 0.5 + 0.6 + 0.25 + 0.5 is 1.85, hence 2 stars.
int StarRating::Stars() const { return RoundToInt(Sum()); }

StarRating RateMission(const MissionFigures& mission, float idealSeconds) {
    return {
        .headShots = Clamp01(Share(mission.headKills, mission.kills)),
        .accuracy = Clamp01(Share(mission.shotsHit, mission.shotsFired)),
        .distance = Clamp(mission.longestShot * kHalfStar / kFullScoreDistance, 0, kHalfStar),
        .speed = mission.seconds > 0 ? Clamp(idealSeconds * kHalfStar / mission.seconds, 0, kHalfStar) : kHalfStar,
    };
}

}  // namespace korvane
