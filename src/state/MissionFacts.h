#pragma once

#include <string>
#include <string_view>

#include "state/Identifiers.h"

/// What is fixed about each mission, by its number.
namespace korvane {

inline constexpr int kLastStoryMission = k_Office3;
inline constexpr int kLastMission = k_SeaPortNight_Endless;

struct MissionFacts {
    enum Trait { kNight = 1, kHostage = 2, kStealth = 4 };

    std::string_view scene;
    float idealSeconds;  ///< finishing within this time earns the full speed share of the stars
    int traits = 0;

    bool Has(Trait trait) const { return (traits & trait) != 0; }
};

/// The training and every number that is no mission share one default.
const MissionFacts& FactsOfMission(int missionNum);

constexpr bool IsEndlessMission(int missionNum) { return missionNum > kLastStoryMission; }

/// Missions share the versions of their downloadable bundles by group, from 0 to `kBundleGroups` - 1.
inline constexpr int kBundleGroups = 7;
int ResourceBundleGroup(int missionNum);
int SceneBundleGroup(int missionNum);

}  // namespace korvane
