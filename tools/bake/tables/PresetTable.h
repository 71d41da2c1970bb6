#pragma once

#include <map>

#include "bake/core/Node.h"

namespace korvane::bake {

/// The enemy and grenade presets of tables/presets.yaml, checked by the game's own readers.
class PresetTable {
public:
    explicit PresetTable(const Node& table);

    /// The level configuration's preset table.
    const Json& Baked() const { return baked; }

    /// Fails at `where` unless `name` is an enemy preset.
    void RequireEnemy(const std::string& name, const Node& where) const;

    /// The figures of one enemy, which may be `like` a preset.
    Json EnemyFigures(const std::string& name, const Node& figures) const;

private:
    using Presets = std::map<std::string, Node>;

    static Node Resolve(const Node& figures, const Presets& earlier);
    void AddGrenades(const Node& table);
    void CheckComplete(const Node& table) const;

    Presets enemies;
    Json baked = Json::object();
};

}  // namespace korvane::bake
