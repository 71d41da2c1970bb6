#pragma once

#include "mission/goals/TimedGoal.h"
#include "platform/render/Material.h"

namespace korvane {

class Label;

/// A planted charge. The player defuses it by standing over it: it must lie between 30 and 50 degrees off the way
/// that his body faces.
class BombScript : public TimedGoal {
public:
    Ref<Label> timerText;
    Ref<SceneObject> redLight;
    Ref<SceneObject> greenLight;

    /// Also when it has been defused.
    void ForceExplode();
    /// It goes off in its next frame.
    void StrikeByEnemy();

private:
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void ShowTime() override;
    void Defuse();
};

class BombManager : public TimedGoalWaves {
public:
    static Ref<BombManager> Instance() { return instance; }

    List<Ref<SceneObject>> bombWaves;
    Ref<SceneObject> playerDeathBomb;  ///< goes off where the player stands, wherever a charge explodes

    void ActivateBombs(int waveNumber);
    bool AllBombsDiffusedForWave(int wave) const { return IsWaveDone(wave); }
    bool AllBombsDiffused() const { return AreAllDone(); }
    void IncreaseBombTime(int timeToadd) const { AddTime(timeToadd); }

    void BombDiffused();
    void ExplodeBomb() const;

private:
    void OnCreate() override;

    static inline Ref<BombManager> instance;
};

}  // namespace korvane
