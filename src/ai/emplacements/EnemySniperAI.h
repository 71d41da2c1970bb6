#pragma once

#include "ai/emplacements/StationaryShooter.h"

namespace korvane {

/// A marksman who takes his time over each shot.
class EnemySniperAI : public StationaryShooter {
public:
    EnemySniperAI() { enemyDifficulty = EnemyDifficulty::Sniper1; }

    float fireSndRandPitch = 0.86f;

private:
    bool IsRecoiling() override;
    Routine StartShooting() override;
    void DieStats() override;
    void LeaveGun() override { gunBody->SetActive(false); }
};

}  // namespace korvane
