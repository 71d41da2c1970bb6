/*
 * Builds the tables of missions and presets from one JSON root and answers lookups in them. The
 * constructor goes through the root's keys, sending the preset table to `ReadPresets` and each
 * known mission to `ReadMission`, which reads waves, then enemies, then placements. Errors are
 * thrown at the bottom and caught at the level of an enemy, preset or mission, so one bad entry
 * costs as little as possible.
 */
#include "state/tables/LevelConfiguration.h"

#include "platform/core/Strings.h"
#include "state/tables/ReadOrLog.h"

namespace korvane {
namespace {

EnemyPlacement ReadPlacement(const Json& entry) {
    EnemyPlacement placement{ParseVector3(plist::Text(entry, "position"))};
    if (entry.contains("rotation")) placement.rotation = ParseVector3(plist::Text(entry, "rotation"));
    return placement;
}

std::vector<EnemyPlacement> ReadPlacements(const Json& entry) {
    // Without a list of alternatives the entry itself holds the single position and rotation.
    if (!entry.contains("allPositions")) return {ReadPlacement(entry)};
    std::vector<EnemyPlacement> placements;
    for (const Json& alternative : plist::Array(entry, "allPositions"))
        placements.push_back(ReadPlacement(alternative));
    // Keeps the promise that an enemy has at least one placement to draw from.
    if (placements.empty()) throw plist::Error("'allPositions' is empty");
    return placements;
}

EnemyEntry ReadEnemy(const Json& entry) {
    EnemyEntry enemy{.difficulty = plist::Text(entry, "difficulty"), .placements = ReadPlacements(entry)};
    // The name "Custom" contains no kind word, so these figures are read as a rifleman's and must
    // include those for enemies on foot.
    if (enemy.difficulty == "Custom") enemy.custom = EnemyPreset::Read("Custom", plist::Dictionary(entry, "Custom"));
    if (entry.contains("targetTag")) enemy.targetTag = plist::Text(entry, "targetTag");
    if (entry.contains("wayPointIndex")) enemy.wayPointIndex = plist::Int(entry, "wayPointIndex");
    // Presence alone counts for this key and the next, whatever their value.
    enemy.isTutorial = entry.contains("isTutorial");
    enemy.canThrowGrenade = entry.contains("canThrowGrenade");

    // Cover-taking soldiers go by a patrol key's value, all others by its presence.
    const EnemyKind kind = KindOfPreset(enemy.difficulty);
    const bool takesCover = kind == EnemyKind::Cover || kind == EnemyKind::Bazooka;
    // With "doPatrol" at "0", a "Cover1" soldier stays put while a "Normal2" soldier patrols.
    const auto isSet = [&](std::string_view key) {
        return entry.contains(key) && (!takesCover || plist::Text(entry, key) == "1");
    };
    enemy.doPatrol = isSet("doPatrol");
    // "patrolOnce" has no effect unless the entry also has a "doPatrol" key.
    enemy.patrolOnce = entry.contains("doPatrol") && isSet("patrolOnce");
    return enemy;
}

std::vector<EnemyWave> ReadWaves(AllMissions mission, const Json& holder) {
    std::vector<EnemyWave> waves;
    for (const Json& entries : plist::Array(holder, "Terrorists")) {
        // Added before its enemies are read, so a wave whose entries all fail stays as an empty
        // one and the later waves keep their positions.
        EnemyWave& wave = waves.emplace_back();
        for (const Json& entry : entries) ReadOrLog(NameOf(mission), [&] { wave.push_back(ReadEnemy(entry)); });
    }
    return waves;
}

template <class Map, class Key>
const typename Map::mapped_type* Find(const Map& map, const Key& key) {
    // The pointer leads into the map and is good only as long as that entry exists.
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

Vec3 ParseVector3(std::string_view sourceString) {
    const auto parts = Split(sourceString, ',');
    if (parts.size() < 3) throw plist::Error(fmt::format("'{}' is not a vector", sourceString));
    return {plist::ToFloat(parts[0]), plist::ToFloat(parts[1]), plist::ToFloat(parts[2])};
}

LevelConfiguration::LevelConfiguration(const Json& root) {
    for (const auto& [key, value] : root.items()) {
        if (key == "TerroristsProperties") ReadPresets(value);
        // Keys that name no mission give nothing here and are passed over without a log entry.
        const auto mission = ParseEnum<AllMissions>(key);
        if (mission && value.is_object()) ReadOrLog(key, [&] { ReadMission(*mission, value); });
    }
}

void LevelConfiguration::ReadPresets(const Json& table) {
    for (const auto& [name, preset] : table.items()) {
        ReadOrLog(name, [&] {
            // The prefix matches the names that `GrenadePresetName` makes, such as "Grenade2"; a
            // grenade preset named otherwise would be read as an enemy.
            if (name.starts_with("Grenade")) {
                grenadePresets.emplace(name, GrenadePreset::Read(preset));
            } else {
                presets.emplace(name, EnemyPreset::Read(name, preset));
            }
        });
    }
}

void LevelConfiguration::ReadMission(AllMissions mission, const Json& entry) {
    if (!entry.contains("Sectors")) {
        // The waves are read before `levels` is touched, so a mission that fails here leaves no
        // empty entry and `FindLevel` answers null for it.
        levels[mission] = {ReadWaves(mission, entry)};
        return;
    }
    // A mission with sectors is stored only in `sectors`, so `FindLevel` does not find it.
    for (const Json& sector : plist::Array(entry, "Sectors")) {
        sectors[mission].push_back({ParseVector3(plist::Text(sector, "cornerPosition")), ReadWaves(mission, sector)});
    }
}

const LevelData* LevelConfiguration::FindLevel(AllMissions mission) const { return Find(levels, mission); }

const std::vector<SectorData>& LevelConfiguration::SectorsOf(AllMissions mission) const {
    // Static, so that the reference returned for a mission without sectors stays valid after the
    // call.
    static const std::vector<SectorData> none;
    const auto* found = Find(sectors, mission);
    return found ? *found : none;
}

const EnemyPreset* LevelConfiguration::FindPreset(std::string_view name) const { return Find(presets, name); }

const GrenadePreset* LevelConfiguration::FindGrenadePreset(std::string_view name) const {
    return Find(grenadePresets, name);
}

}  // namespace korvane
