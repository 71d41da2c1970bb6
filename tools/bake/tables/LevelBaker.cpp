/*
 * Bakes one mission's waves file into its part of the level configuration. An endless mission
 * gives sectors, each with a corner and waves of its own, while another mission gives its waves
 * directly. Both take the same way through waves, enemies, placements and orders. Input is checked
 * as it is read, and a mistake fails at the node that holds it. Positions go through the caller's
 * point reader.
 */
#include "bake/tables/LevelBaker.h"

#include "bake/tables/TableFile.h"
#include "state/MissionFacts.h"

namespace korvane::bake {
namespace {

constexpr int kFewestSectors = 2;
// The least number of enemies that each wave of a sector must list: a wave of 5 fails, one of 6 or
// more passes.
constexpr int kLargestEndlessWave = 6;

// Most of these count by their presence, so a switch that is off is left out.
constexpr std::pair<std::string_view, const char*> kSwitches[] = {
    {"once", "patrolOnce"}, {"grenades", "canThrowGrenade"}, {"practice", "isTutorial"}};

class WaveBaker {
public:
    // Keeps references to the presets and the point reader, so both must outlive the baker.
    WaveBaker(const PresetTable& presets, const PointReader& readPoint, int patrolRoutes)
        : presets(presets), readPoint(readPoint), patrolRoutes(patrolRoutes) {}

    Json Waves(const Node& waves, int fewestEnemies = 0) const {
        if (!waves.IsList()) waves.Fail("expected a list of waves");
        Json baked = Json::array();
        for (const Node& wave : waves.Items()) {
            // With the default of 0, an ordinary mission may have an empty wave.
            if (wave.Count() < fewestEnemies) wave.Fail("an endless wave needs {} places", fewestEnemies);
            // This reference is good only until the next wave is added to the list, so it must not
            // be kept beyond the loop's body.
            Json& entries = baked.emplace_back(Json::array());
            for (const Node& enemy : wave.Items()) entries.push_back(Enemy(enemy));
        }
        return baked;
    }

    Json Sectors(const Node& sectors) const {
        if (!sectors.IsList() || sectors.Count() < kFewestSectors)
            sectors.Fail("expected {} sectors or more", kFewestSectors);
        Json baked = Json::array();
        for (const Node& sector : sectors.Items()) {
            sector.AllowOnly({"corner", "waves"});
            if (sector["waves"].Items().empty()) sector.Fail("a sector needs a wave");
            baked.push_back({{"cornerPosition", VectorText(readPoint(sector["corner"]))},
                             {"Terrorists", Waves(sector["waves"], kLargestEndlessWave)}});
        }
        return baked;
    }

private:
    Json Enemy(const Node& enemy) const {
        // The first entry is taken as the preset and its place. The other keys are options.
        if (enemy.Entries().empty()) enemy.Fail("expected a preset and its place, as `Normal1: [x, y, z]`");
        const auto& [preset, where] = enemy.Entries().front();
        Json entry = {{"difficulty", preset}};
        // A Custom enemy carries its whole set of figures. The others carry only a preset's name,
        // which must therefore exist in the shared table.
        if (preset == "Custom") {
            entry["Custom"] = presets.EnemyFigures(preset, enemy["figures"]);
        } else {
            presets.RequireEnemy(preset, where);
            if (enemy["figures"]) enemy["figures"].Fail("only a Custom enemy has figures of its own");
        }
        // The preset's name is itself a key of the enemy, so it has to be among the allowed ones.
        enemy.AllowOnly({preset, "figures", "target", "patrol", "once", "grenades", "practice"});
        AddPlacements(where, entry);
        AddOrders(enemy, entry);
        return entry;
    }

    void AddPlacements(const Node& where, Json& entry) const {
        // A list of lists means alternatives: [[1, 0, 2], [5, 0, 6]] gives two places, [1, 0, 2]
        // gives one.
        const bool hasAlternatives = where.IsList() && where.Count() > 0 && where[0].IsList();
        // The first alternative also serves as the entry's own position and rotation, and is
        // repeated in allPositions.
        entry.update(Placement(hasAlternatives ? where[0] : where));
        if (!hasAlternatives) return;
        for (const Node& alternative : where.Items()) entry["allPositions"].push_back(Placement(alternative));
    }

    Json Placement(const Node& where) const {
        if (!where.IsList() || where.Count() < 3 || where.Count() > 4)
            where.Fail("expected [x, y, z] or [x, y, z, yaw]");
        // Only the first three items reach the point reader, since a yaw is no part of the point.
        Json placement = {{"position", VectorText(readPoint(Node::ListOf({where[0], where[1], where[2]}, where)))}};
        // Yaw is the turn about the y axis, so [1, 0, 2, 90] puts 90 in the middle of the
        // rotation.
        if (where.Count() == 4) placement["rotation"] = VectorText({0, where[3].As<float>(), 0});
        return placement;
    }

    void AddOrders(const Node& enemy, Json& entry) const {
        if (enemy["target"]) entry["targetTag"] = enemy["target"].As<std::string>();
        if (const Node& patrol = enemy["patrol"]) {
            const int route = patrol.As<int>();
            // With 2 routes, 0 and 1 are valid. With none, every patrol fails.
            if (route < 0 || route >= patrolRoutes) {
                patrol.Fail("patrol route {} is beyond the {} routes in the scene's wayPoints, which count from 0",
                            route, patrolRoutes);
            }
            entry.update({{"doPatrol", "1"}, {"wayPointIndex", IntText(patrol)}});
        }
        for (const auto& [key, bakedKey] : kSwitches) {
            if (enemy[key].Or(false)) entry[bakedKey] = "1";
        }
    }

    const PresetTable& presets;
    const PointReader& readPoint;
    int patrolRoutes;
};

}  // namespace

Json BakeLevel(AllMissions mission, const Node& file, const PresetTable& presets, const PointReader& readPoint,
               int patrolRoutes) {
    const WaveBaker baker(presets, readPoint, patrolRoutes);
    const bool endless = IsEndlessMission(mission);
    // The kind of mission decides which key is allowed, so `waves` in an endless mission fails
    // instead of being ignored.
    file.AllowOnly({"place", endless ? "sectors" : "waves"});
    if (endless) return {{"Sectors", baker.Sectors(file["sectors"])}};
    return {{"Terrorists", baker.Waves(file["waves"])}};
}

}  // namespace korvane::bake
