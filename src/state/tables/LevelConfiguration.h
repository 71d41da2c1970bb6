#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "state/Identifiers.h"
#include "state/tables/EnemyPreset.h"

namespace korvane {

struct EnemyPlacement {
    Vec3 position{};
    std::optional<Vec3> rotation;  ///< Euler angles
};

/// One enemy of a wave.
struct EnemyEntry {
    std::string difficulty;                  ///< a preset's name, or "Custom"
    std::optional<EnemyPreset> custom;       ///< present when `difficulty` is "Custom"
    std::vector<EnemyPlacement> placements;  ///< never empty; one is drawn when the enemy is spawned
    std::optional<std::string> targetTag;
    std::optional<int> wayPointIndex;
    bool isTutorial = false;
    bool doPatrol = false;
    bool patrolOnce = false;
    bool canThrowGrenade = false;
};

using EnemyWave = std::vector<EnemyEntry>;

struct LevelData {
    std::vector<EnemyWave> waves;
};

/// A part of an endless mission's ground, with the waves that may come from there.
struct SectorData {
    Vec3 cornerPosition{};
    std::vector<EnemyWave> randomWaves;
};

/// "x,y,z"; further parts are ignored. Throws `plist::Error`.
Vec3 ParseVector3(std::string_view sourceString);

/// Every mission's enemies, and the presets that give them their figures.
class LevelConfiguration {
public:
    LevelConfiguration() = default;
    /// A malformed enemy, preset or mission is logged and left out; the rest is kept.
    explicit LevelConfiguration(const Json& root);

    const LevelData* FindLevel(AllMissions mission) const;
    const std::vector<SectorData>& SectorsOf(AllMissions mission) const;
    const EnemyPreset* FindPreset(std::string_view name) const;
    const GrenadePreset* FindGrenadePreset(std::string_view name) const;

private:
    void ReadPresets(const Json& table);
    void ReadMission(AllMissions mission, const Json& entry);

    std::map<AllMissions, LevelData> levels;
    std::map<AllMissions, std::vector<SectorData>> sectors;
    std::map<std::string, EnemyPreset, std::less<>> presets;
    std::map<std::string, GrenadePreset, std::less<>> grenadePresets;
};

}  // namespace korvane
