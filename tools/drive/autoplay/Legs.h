#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace korvane::drive {

/// Finds and follows the way to a point, and works itself free when something is in it.
class Legs {
public:
    struct Step {
        Vec3 direction{};  ///< level, of unit length
        bool jump = false;
    };

    /// None once it is as near as it can get.
    std::optional<Step> Towards(Vec3 feet, Vec3 goal);

private:
    void Plan(Vec3 feet, Vec3 goal);
    void NoticeIfStuck(Vec3 feet);

    std::vector<Vec3> corners;
    Vec3 plannedFor{kInfinity};
    float plannedAt = 0;
    Vec3 lastPlace{};
    float lastChecked = 0;
    float sidestepUntil = 0;
    float side = 1;
};

/// How far it is to walk, or none when `goal` cannot be brought within `slack`.
std::optional<float> WalkingDistance(Vec3 feet, Vec3 goal, float slack);

}  // namespace korvane::drive
