/*
 * Turns enemies placed in a scene into the wave lists of one mission's configuration.
 * GetWaveChildParameters makes an array for each wave object, AddEntries fills it for one enemy
 * type at a time, and EntryOf turns an enemy into keys and text values. The result replaces the
 * mission's part of the loaded table, and the whole table is written out. LoadGameConfigurations,
 * despite its name, only writes the table it is given.
 */
#include "ai/authoring/TemperoryEnemyConfiguration.h"

#include "ai/emplacements/EnemyGunnerAI.h"
#include "ai/emplacements/EnemySniperAI.h"
#include "ai/soldiers/EnemyAI.h"
#include "ai/soldiers/EnemyAINew.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Registration.h"
#include "platform/storage/PropertyList.h"
#include "platform/storage/UserFolder.h"

namespace korvane {

KORVANE_COMPONENT(TemperoryEnemyConfiguration, FIELDS(mission, inGameEnemyWaves),
                  OPERATIONS(GetWaveChildParameters, LoadGameConfigurations));

namespace {

std::string VectorText(Vec3 v) { return fmt::format("{},{},{}", v.x, v.y, v.z); }

const char* Flag(bool on) { return on ? "1" : "0"; }

// The type picks the branch at compile time, so a field such as `staticEnemyType` need exist only
// on the type that has it. The keys differ too: EnemyAINew gets "staticType" but no "isStealth",
// the others the reverse.
template <class Enemy>
Json EntryOf(const Enemy& enemy) {
    Json entry = {{"position", VectorText(enemy.Position())},
                  {"rotation", VectorText(enemy.Object().EulerAngles())},
                  {"targetTag", enemy.targetTag},
                  {"viewAngle", WriteField(enemy.viewAngle)},
                  {"difficulty", WriteField(enemy.enemyDifficulty)},
                  {"isStatic", "0"}};
    bool suicide = false;
    if constexpr (std::is_same_v<Enemy, EnemyAI>) {
        entry["isStatic"] = Flag(enemy.isStaticEnemy);
        entry["isStealth"] = Flag(enemy.isStealthMode);
        suicide = Contains(enemy.enemyDifficulty, "Suicide");
    } else if constexpr (std::is_same_v<Enemy, EnemyAINew>) {
        entry["isStatic"] = Flag(enemy.isStaticEnemy);
        entry["staticType"] = WriteField(enemy.staticEnemyType);
    } else {
        entry["isStealth"] = "0";
    }
    entry["isGunner"] = Flag(std::is_same_v<Enemy, EnemyGunnerAI>);
    entry["isSuicide"] = Flag(suicide);
    return entry;
}

template <class Enemy>
void AddEntries(const SceneObject& placed, Json& wave) {
    for (const Ref<Enemy>& enemy : placed.GetAllInChildren<Enemy>()) {
        wave.push_back(EntryOf(*enemy));
        Log::Info("{}", wave.back().dump());
    }
}

Path FileOf(std::string_view name) { return UserFolder::Path() / "Resources/Plists" / name; }

}  // namespace

void TemperoryEnemyConfiguration::GetWaveChildParameters() {
    Json EnemyWaves = Json::array();
    for (const Ref<SceneObject>& placed : inGameEnemyWaves) {
        // An object without enemies still adds an empty array, so wave numbers keep matching the
        // list: with enemies under the second of two objects only, the result is [[], [...]]. The
        // reference holds only until the next emplace_back, which may move the arrays.
        Json& wave = EnemyWaves.emplace_back(Json::array());
        AddEntries<EnemyAI>(*placed, wave);
        AddEntries<EnemyAINew>(*placed, wave);
        AddEntries<EnemyGunnerAI>(*placed, wave);
        AddEntries<EnemySniperAI>(*placed, wave);
        Log::Info("{}", wave.dump());
    }

    Json table = LoadPropertyList("Plists/GameConfigurations");
    // Stops before the write, since a file made from an empty table would hold this mission alone.
    if (table.empty()) return;
    const std::string key(NameOf(mission));
    // Drops everything the mission held before, so "Terrorists" is its only key afterwards.
    table.erase(key);
    table[key]["Terrorists"] = EnemyWaves;

    const Path file = FileOf("GameConfigurations.txt");
    WriteFile(file, WritePropertyList(table));
    Log::Warning("Saved at = {}", file.string());
}

void TemperoryEnemyConfiguration::LoadGameConfigurations(const Json& hashTable) {
    const Path file = FileOf("TemperoryEnemyConfiguartion.txt");
    Log::Warning("Saved at = {}", file.string());
    WriteFile(file, WritePropertyList(hashTable));
}

}  // namespace korvane
