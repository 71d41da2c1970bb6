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

// A repeated wave comes again at once and each time adds its number to the kills that the mission needs.
TEST_F(Waves, ARepeatedWaveComesAgainAndRaisesTheKillsNeeded) {
    Begin(4);
    GameController& game = *GameController::Instance();
    game.lastWaveCount = 3;
    const int needed = *GameController::enemiesShouldDie;
    const int standing = EnemyHealth::Living().Count();
    game.ForceNextWaveRepeated(2);
    EXPECT_EQ(*GameController::enemiesShouldDie, needed) << "a wave two ahead is not the next one";
    game.ForceNextWaveRepeated(0);
    game.ForceNextWaveRepeated(0);
    EXPECT_EQ(game.currentWaveIndex, 0);
    EXPECT_EQ(*GameController::enemiesShouldDie, needed + 6);
    EXPECT_GT(EnemyHealth::Living().Count(), standing);
    game.ForceNextWaveRepeated(1);
    EXPECT_EQ(game.currentWaveIndex, 1);
    EXPECT_EQ(*GameController::enemiesShouldDie, needed + 9);
}

}  // namespace
}  // namespace korvane
