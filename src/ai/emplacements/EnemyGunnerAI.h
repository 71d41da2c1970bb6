#pragma once

#include "ai/emplacements/StationaryShooter.h"

namespace korvane {

/// A machine-gunner on a tripod or a vehicle. His gun and its stand outlast him.
class EnemyGunnerAI : public StationaryShooter {
public:
    EnemyGunnerAI() { enemyDifficulty = EnemyDifficulty::Gunner1; }

    Ref<SceneObject> gunStandBody;

private:
    void OpenFire() override;
    void CeaseFire() override;
    Routine StartShooting() override;
    void DieStats() override;
    void LeaveGun() override;
    void CallRiflemen();

    bool alertOthers = false;
};

/// Names the two parts of a mounted gun.
class GunnerGear : public Component {
public:
    Ref<SceneObject> Gun;
    Ref<SceneObject> Tripod;
};

}  // namespace korvane
