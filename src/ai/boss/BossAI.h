#pragma once

#include "ai/common/Soldier.h"

namespace korvane {

/// The unarmed boss. He walks his escape route, runs while the player is near or has just hit him, and the mission is
/// lost when he reaches its end.
class BossAI : public Soldier {
public:
    enum class EnemyState { Idle, Patrol };

    EnemyState enemyState = EnemyState::Idle;
    float runDistance = 25;
    float fleeSec = 0;  ///< of running left, however far the player is

    void EnableFlee() { fleeSec = 5; }
    void OnHit() override { EnableFlee(); }
    void OnFatalHit(float damage) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Escape();
    void SetWalking(bool walking);
    void Stand();
};

}  // namespace korvane
