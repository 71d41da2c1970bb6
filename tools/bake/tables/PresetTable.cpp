/*
 * Builds the table of enemy and grenade presets and checks that it is complete. Presets are
 * handled in the order of their entries, and one can be `like` another only if that one came
 * earlier. Enemies are kept twice: as resolved nodes, from which others inherit, and as baked text
 * for the game. Grenades join the same baked table, after which the references from enemies to
 * grenades can be checked. Levels later use the finished table to verify names and to bake Custom
 * enemies.
 */
#include "bake/tables/PresetTable.h"

#include <ranges>

#include "bake/tables/TableFile.h"
#include "platform/storage/PropertyList.h"
#include "state/Identifiers.h"
#include "state/tables/EnemyPreset.h"

namespace korvane::bake {
namespace {

// Gives each enemy figure its section in the baked preset. A figure that isn't listed here is
// refused. Spelling counts: ViewAngle and viewAngle are two separate figures.
const std::map<std::string, std::vector<std::string_view>> kSections = {
    {"Damage", {"HP"}},
    {"Attack", {"BurstShots", "DMG", "DistanceDMGX", "FireRate", "Accuracy", "BlastRadius"}},
    {"AI",
     {"ShootRange", "ActivateRange", "ListenRange", "ExplodeTimer", "ViewAngle", "viewAngle", "ShootDurationMin",
      "ShootDurationMax", "StopDistance", "DeathAlertRadius", "Speed", "burstsInCover", "minBurstsInCover",
      "stayInCover", "percentageCoverRange"}},
};

// Runs one of the game's readers for its errors alone and reports them at the figures in the
// source. Only plist::Error is translated, and other exceptions pass through.
template <class Read>
void CheckReadable(const Node& figures, Read read) {
    try {
        read();
    } catch (const plist::Error& error) {
        figures.Fail("{}", error.what());
    }
}

}  // namespace

PresetTable::PresetTable(const Node& table) {
    table.AllowOnly({"enemies", "grenades"});
    for (const auto& [name, figures] : table["enemies"].Entries()) {
        // The preset is not yet among the enemies here, so one that is `like` itself fails as
        // unknown.
        baked[name] = EnemyFigures(name, figures);
        enemies.emplace(name, Resolve(figures, enemies));
    }
    AddGrenades(table["grenades"]);
    CheckComplete(table);
}

// Looks among the enemies, not in the baked table, so the name of a grenade preset fails too.
void PresetTable::RequireEnemy(const std::string& name, const Node& where) const {
    if (enemies.contains(name)) return;
    const auto names = std::views::keys(enemies);
    where.Fail("there is no enemy preset \"{}\".{}", name, SuggestionFor(name, {names.begin(), names.end()}));
}

Json PresetTable::EnemyFigures(const std::string& name, const Node& figures) const {
    const Node resolved = Resolve(figures, enemies);
    Json preset = Json::object();
    std::vector<std::string_view> known;
    for (const auto& [section, keys] : kSections) {
        preset[section] = Json::object();
        for (const std::string_view key : keys) {
            // A figure that is absent is left out, not given a default. Its section is written
            // even if it stays empty.
            if (resolved[key]) preset[section][std::string(key)] = FloatText(resolved[key]);
            known.push_back(key);
        }
    }
    // Inherited figures are checked along with the enemy's own, and `like` is gone by now.
    resolved.AllowOnly(known);
    CheckReadable(figures, [&] { EnemyPreset::Read(name, preset); });
    return preset;
}

Node PresetTable::Resolve(const Node& figures, const Presets& earlier) {
    const Node like = figures["like"];
    if (!like) return figures;
    const auto base = earlier.find(like.Text());
    if (base == earlier.end()) like.Fail("there is no earlier preset \"{}\"", like.Text());
    // The base was resolved when it was stored, so a chain of presets takes one merge at each link
    // and no recursion.
    return base->second.MergedWith(figures.Without({"like"}));
}

void PresetTable::AddGrenades(const Node& table) {
    // Separate from the enemies, so a grenade can be `like` an earlier grenade but not an enemy.
    Presets grenades;
    for (const auto& [name, figures] : table.Entries()) {
        if (!name.starts_with("Grenade")) figures.Fail("a grenade preset's name begins with \"Grenade\"");
        const Node resolved = Resolve(figures, grenades);
        resolved.AllowOnly({"ThrowTime", "ThrowDistanceActivate", "ThrowDistanceDeActivate", "DamageRadius", "DMG"});
        // Grenade figures lie directly under the name, without the sections that enemies have.
        Json& preset = baked[name];
        for (const auto& [key, value] : resolved.Entries()) preset[key] = FloatText(value);
        CheckReadable(figures, [&] { GrenadePreset::Read(preset); });
        grenades.emplace(name, resolved);
    }
}

// Has to run after AddGrenades, since it looks for the grenades in the baked table.
void PresetTable::CheckComplete(const Node& table) const {
    for (const auto& difficulty : EnumEntries<EnemyDifficulty>()) {
        if (!baked.contains(difficulty.name)) table.Fail("the preset {} is missing", difficulty.name);
    }
    for (const auto& [name, figures] : table["enemies"].Entries()) {
        const auto grenade = GrenadePresetName(name);
        // An enemy for which GrenadePresetName gives nothing needs no grenade preset.
        if (grenade && !baked.contains(*grenade)) figures.Fail("{} throws {}, which is missing", name, *grenade);
    }
}

}  // namespace korvane::bake
