/*
 * Brings enemies into the mission one wave at a time. A trigger or a wave rule moves
 * `currentWaveIndex` on, then `spawnEnemies` turns each entry of that wave's list into a figure at
 * one of its placements and hands it to `AssignEnemyProperties`. Two running numbers tie the calls
 * together: `enemiesGenerated` counts what has been sent in, and `*enemiesShouldDie` caps it
 * outside endless mode. Code that sends in extra enemies must therefore raise the cap before it
 * spawns them.
 */
#include "mission/GameController.h"
#include "mission/hazards/BeforeAfterSystem.h"
#include "mission/script/Script.h"
#include "mission/waves/Outfitting.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace korvane {
namespace {

// `Range` leaves out its upper end, so the size can be passed as it is; an empty list has nothing
// to pick.
int AnyOf(std::initializer_list<int> choices) {
    return choices.begin()[Random::Range(0, static_cast<int>(choices.size()))];
}

/// Into the controller's `terrorists`.
int TemplateIndex(EnemyKind kind, bool isTutorial) {
    // The order matters: gunners and bombers keep their own figure even in the tutorial, while a
    // tutorial sniper or bazooka falls through to figure 0.
    if (kind == EnemyKind::Gunner) return 5;
    if (kind == EnemyKind::Suicide) return 3;
    if (isTutorial) return 0;
    if (kind == EnemyKind::Sniper) return 6;
    if (kind == EnemyKind::Bazooka) return 7;
    return kind == EnemyKind::Cover ? AnyOf({8, 9, 10}) : AnyOf({0, 1, 2, 4});
}

SceneObject& SpawnEnemy(const GameController& game, const EnemyEntry& entry) {
    const Template& figure = game.terrorists[TemplateIndex(KindOfPreset(entry.difficulty), entry.isTutorial)];
    const EnemyPlacement& place = entry.placements[Random::Range(0, static_cast<int>(entry.placements.size()))];
    SceneObject& enemy = Spawn(figure, place.position, Euler(place.rotation.value_or(kZero)));
    game.Guard([&] { AssignEnemyProperties(game, enemy, entry); });  // one bad entry spares the rest of its wave
    return enemy;
}

}  // namespace

// Endless mode draws a random list and uses `currentWaveIndex` just for the wave's size. Returns
// null when there is no list for the index, though `startEnemySpawn` is set even then.
Ref<SceneObject> GameController::SpawnMissionEnemies() {
    startEnemySpawn = true;
    const int index =
        isEndless && enemyWaves ? Random::Range(0, static_cast<int>(enemyWaves->size())) : currentWaveIndex;
    if (!enemyWaves || index >= std::ssize(*enemyWaves)) return nullptr;

    if (Script::Mission() == k_CompoundDay_Bombers && EnableWithWaveNumber.HasIndex(index)) Script::Show({index});
    if (Script::Mission() == k_CompoundNight_Documents) Script::Show({1});
    return spawnEnemies((*enemyWaves)[index]);
}

// Returns the last enemy made, or null if none was allowed.
Ref<SceneObject> GameController::spawnEnemies(const EnemyWave& enemies) {
    const int listed = static_cast<int>(enemies.size());
    const int wanted = isEndless ? std::min(EndlessWaveSize(currentWaveIndex), listed) : listed;
    // Never more than the mission needs dead; a wave that is held back comes only once it has been added to those.
    const int allowed = isEndless ? wanted : std::min(wanted, *enemiesShouldDie - enemiesGenerated);
    // The full size is recorded, including enemies held back by the cap. With 10 that should die,
    // 8 generated and a wave of 5, `allowed` is 2: two appear, yet this becomes 5.
    enemiesInCurrentWave = wanted;

    Ref<SceneObject> last;
    for (int i = 0; i < wanted; ++i) {
        Log::Info("COUNT ={}", i);
        if (i >= allowed) continue;
        // A copy, so that the endless preset does not overwrite the one in the stored list.
        EnemyEntry entry = enemies[i];
        if (isEndless) entry.difficulty = GetEndlessDifficulty(i + 1);
        last = SpawnEnemy(*this, entry);
    }
    // `allowed` is negative once more were generated than should die, and the count must not go
    // down.
    enemiesGenerated += std::max(allowed, 0);
    return last;
}

void GameController::RestartWave() {
    waveIndexCounter = 0;
    if (enemyWaves && currentWaveIndex < std::ssize(*enemyWaves)) spawnEnemies((*enemyWaves)[currentWaveIndex]);
}

void GameController::AdvanceWave() {
    ++currentWaveIndex;
    if (!isEndless) return RestartWave();
    waveIndexCounter = 0;
    ChooseSector(player1->Position());
    SpawnMissionEnemies();
}

// Takes just the very next wave, so a trigger that fires again with the same number does nothing.
void GameController::ForceNextWave(int num) {
    if (num != currentWaveIndex + 1) return;
    // Raised before `AdvanceWave`, because `spawnEnemies` reads the cap while it spawns.
    if (Script::Mission() == k_TunnelCollection && currentWaveIndex == 1) *enemiesShouldDie += lastWaveCount;
    AdvanceWave();
    if (Script::Mission() == k_CompoundNight_Documents && currentWaveIndex == 2) {
        Script::Show({2});
        Script::ArrowTo(2);
        Script::Complete(1);
        Script::NotifyObjective(2, 1);
    }
}

// Unlike `ForceNextWave`, this accepts the current number too, so the same wave can be sent in
// again. Each time the cap grows by `lastWaveCount` to make room for it.
void GameController::ForceNextWaveRepeated(int num) {
    if (Script::Mission() == k_TunnelDestruction && tunnelMapEntryPoint && tunnelMapEntryPoint->IsPlayerBefore())
        return;
    if (num != currentWaveIndex && num != currentWaveIndex + 1) return;
    currentWaveIndex = num;
    *enemiesShouldDie += lastWaveCount;
    RestartWave();
}

}  // namespace korvane
