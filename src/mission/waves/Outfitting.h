#pragma once

#include <string>

namespace korvane {

class GameController;
class SceneObject;
struct EnemyEntry;

/// Gives a new enemy the figures of its preset, and the orders of its entry and of the mission. Throws a `Fault` for
/// an unknown preset.
void AssignEnemyProperties(const GameController& game, SceneObject& enemy, const EnemyEntry& entry);

/// From 0 to 3, rising with the wave. Each step is one more enemy, and tougher ones.
int GetEndlessWaveStep(int wave);
int EndlessWaveSize(int wave);
/// The preset of the enemy at that place in its wave, from 1.
std::string GetEndlessDifficulty(int position);

}  // namespace korvane
