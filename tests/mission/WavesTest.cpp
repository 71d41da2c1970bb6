#include "ai/damage/EnemyHealth.h"
#include "mission/GameController.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

class Waves : public DriveTest {
protected:
    void Begin(int mission) { Drive(fmt::format("mission {}\nwait 0.5\npress Start\nwait 1", mission)); }

    void KillWave() {
        for (const Ref<EnemyHealth>& enemy : EnemyHealth::Living()) enemy->ApplyDamage(5000, kZero, kZero, false);
        Drive("wait 0.5");
    }
};

// A story mission never spawns more than it needs dead, so that a wave held back from the count stays away.
TEST_F(Waves, AStoryMissionSpawnsNoMoreThanItsRequiredKills) {
    Begin(4);
    GameController& game = *GameController::Instance();
    game.enemiesGenerated = *GameController::enemiesShouldDie;
    KillWave();
    EXPECT_EQ(game.currentWaveIndex, 1);
    EXPECT_GT(game.enemiesInCurrentWave, 0) << "the wave is counted";
    EXPECT_EQ(EnemyHealth::Living().Count(), 0) << "but nobody is made";
}

// Its 999 required kills are only a number: an endless mission that counted them would run dry and could not be lost.
TEST_F(Waves, AnEndlessMissionGoesOnPastItsRequiredKills) {
    Begin(44);
    GameController& game = *GameController::Instance();
    game.enemiesGenerated = *GameController::enemiesShouldDie;
    KillWave();
    EXPECT_EQ(game.currentWaveIndex, 1);
    EXPECT_EQ(EnemyHealth::Living().Count(), game.enemiesInCurrentWave);
    EXPECT_GT(game.enemiesInCurrentWave, 0);
}

}  // namespace
}  // namespace korvane
