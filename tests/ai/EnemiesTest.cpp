/*
 * Places enemies on a small battlefield, runs the game frame by frame and judges them by their
 * state, by the player's lost health and by the mission statistics. The player gets a huge amount
 * of health and no regeneration, so that he survives and the loss shows what hit him. A reference
 * to an enemy turns false once its object is gone, which is how the tests see that a body was
 * removed. Reset loads the battlefield again between rounds, but the statistics of the current
 * level outlast it and are cleared separately where a test counts them.
 */
#include "ai/cover/CoverParent.h"
#include "ai/cover/CoverPointsManager.h"
#include "ai/damage/CharacterDamage.h"
#include "ai/damage/Corpses.h"
#include "ai/emplacements/StationaryShooter.h"
#include "ai/routes/AutoWayPoint.h"
#include "ai/soldiers/EnemyAI.h"
#include "ai/soldiers/EnemyAINew.h"
#include "ai/weapons/Gunfire.h"
#include "ai/weapons/Launchers.h"
#include "ai/weapons/NPCAttack.h"
#include "mission/screen/GUIManagerInGame.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PropertyList.h"
#include "player/body/FPSPlayer.h"
#include "player/explosives/GrenadeScript.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "state/GameState.h"
#include "state/statistics/GameStatisticsManager.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

using State = EnemyAI::EnemyState;
using CoverState = EnemyAINew::EnemyState;

// Enough to outlast any burst in these tests, yet small enough for a float to hold whole points of
// damage exactly, which the comparisons for equality rely on.
constexpr float kPlentyOfHealth = 1e5f;

class Enemies : public DriveTest {
protected:
    Enemies() { Reset(); }

    // Loading the scene replaces the player and removes enemies left by an earlier round, so the
    // health settings have to be made again. Autofire is off so that a shot is fired when the test
    // asks for one.
    void Reset() {
        Drive("load test/Battlefield\npref autofire 0\nwait 1.5");
        Player().maximumHitPoints = Player().hitPoints = kPlentyOfHealth;
        Player().regenerateHealth = false;
    }

    /// Facing the player unless told otherwise, and set up before its first frame as the spawner does it.
    template <class T>
    Ref<T> Place(const std::string& kind, Vec3 position, float yaw = 180) {
        const Ref<T> enemy = Spawn(Template("enemies/" + kind), position, Euler(0, yaw, 0)).GetInChildren<T>();
        // Runs before the first frame, so a soldier never sets off on a route by himself. It
        // applies when T is the soldier's own class; asking for another component of the same man,
        // such as NPCAttack or CharacterDamage, leaves his patrol setting as the template has it.
        if constexpr (std::is_base_of_v<Soldier, T>) enemy->doPatrol = false;
        return enemy;
    }

    // Tests the condition before running a frame, so one that already holds costs no time, and
    // tests it once more at the end. The condition can therefore be called twice for the same
    // frame and must bear that. Time is counted at 60 frames a second: 2 s is at most 120 frames.
    template <class Condition>
    bool Within(float seconds, Condition done) {
        for (int frames = RoundToInt(seconds * 60); !done() && frames > 0; --frames) Game().RunFrame();
        return done();
    }
    void Wait(float seconds) { Game().RunSeconds(seconds); }

    static FPSPlayer& Player() { return *FPSPlayer::Find(); }
    // Holds as long as the player's health started at the full amount and nothing heals him, which
    // Reset arranges.
    static float DamageTaken() { return kPlentyOfHealth - Player().hitPoints; }
    static GameStatisticsManager& Statistics() { return *GameStatisticsManager::Instance(); }
    // A static counter, so tests that go round more than once note its value first and look at the
    // difference.
    static int Deaths() { return GUIManagerInGame::KilledAnimals; }
};

TEST(EnemyGuns, StrayWithAccuracyAndHurtMoreUpClose) {
    // Stray grows as accuracy falls: a quarter of the accuracy, 25 instead of 100, strays four
    // times as far, 1.6 instead of 0.4.
    EXPECT_EQ(StrayLimit(0.8f, 100), 0.4f);
    EXPECT_EQ(StrayLimit(0.8f, 25), 1.6f);
    // The bonus of 15 % is full at distance 0 and has faded to nothing at the range of 30. At ten
    // times the range the same straight line with 50 % would give 10 * (1 + 0.5 * (1 - 10)) = -35,
    // and the result is held at 0.
    EXPECT_FLOAT_EQ(DamageAtDistance(10, 15, 0, 30), 11.5f);
    EXPECT_FLOAT_EQ(DamageAtDistance(10, 15, 30, 30), 10);
    EXPECT_EQ(DamageAtDistance(10, 50, 100, 10), 0) << "a far shot must never heal";
}

TEST_F(Enemies, APatrollerWalksHisRouteUpAndBackOrOnce) {
    for (const bool once : {false, true}) {
        const Ref<EnemyAI> guard = Place<EnemyAI>("Rifleman", {-34, 0, 50});
        // Place has switched patrolling off, so it is switched on again here, still before his
        // first frame.
        guard->doPatrol = true;
        guard->patrolOnce = once;
        guard->firstWayPoint = FindObject("Round/Point 1")->Get<AutoWayPoint>();
        Wait(0.1f);

        std::string visited;
        // Adds a digit whenever he heads for a new point, so standing still adds nothing. Up and
        // back gives 123212 and ends the wait at six digits. A single walk stops at 123, and the
        // wait then runs its full 32 s, which shows that he does not start again.
        Within(32, [&] {
            const char heading = static_cast<char>('0' + guard->curWayPoint->waypointNumber);
            if (!visited.ends_with(heading)) visited += heading;
            return visited.size() == 6;
        });
        EXPECT_EQ(visited, once ? "123" : "123212");
        EXPECT_EQ(guard->enemyState, once ? State::Idle : State::Patrol);
        guard->Object().Destroy();
    }
}

TEST_F(Enemies, AGuardSeesOnlyWithinHisRangeAndConeAndNotThroughWalls) {
    // The player stands at the origin, so a yaw of 120 looks 60 degrees past him. A cone of 90
    // reaches 45 to either side and misses him, one of 150 reaches 75 and takes him in. The last
    // two guards look all round, so it is distance that stops the first of them and the wall that
    // stops the second.
    const struct {
        Vec3 position;
        float yaw, viewAngle;
        bool attacks;
    } cases[] = {{{0, 0, 20}, 180, 90, true},
                 {{0, 0, 20}, 120, 90, false},
                 {{0, 0, 20}, 120, 150, true},
                 {{0, 0, 35}, 180, 360, false},
                 {{-18, 0, 13}, 140, 360, false}};
    for (const auto& c : cases) {
        const Ref<EnemyAI> guard = Place<EnemyAI>("Trooper", c.position, c.yaw);
        guard->viewAngle = c.viewAngle;
        EXPECT_EQ(Within(2, [&] { return guard->IsAttacking(); }), c.attacks) << c.position.z << " " << c.yaw;
        // Removed before the next row, so that one guard cannot rouse another.
        guard->Object().Destroy();
    }
}

TEST_F(Enemies, GunfireIsHeardButTheSilencedPistolIsNot) {
    for (const AllGuns gun : {AllGuns::Mp5, AllGuns::M1911S}) {
        Reset();
        Player().PlayerWeaponsComponent->SelectWeaponTertiary(gun);
        // Gives the weapon change time to finish before the first shot.
        Wait(2);
        const Ref<EnemyAI> guard = Place<EnemyAI>("Scout", {0, 0, -20}, 0);
        // He stands 20 away and looks 10 far, so he can learn of the player by hearing but not by
        // sight.
        guard->attackRange = 10;
        for (int shot = 0; shot < 8; ++shot) Drive("press Fire\nwait 0.3");
        EXPECT_EQ(guard->IsAttacking(), gun == AllGuns::Mp5);
    }
}

TEST_F(Enemies, ASoldierChasesRoundAWallAndFiresBursts) {
    const Ref<EnemyAI> soldier = Place<EnemyAI>("Raider", {-18, 0, 13});
    soldier->SetTarget("Player", true);
    // Equal limits take the chance out of the pause, so the shots counted below belong to one
    // burst.
    soldier->shootDurationMin = soldier->shootDurationMax = 3;
    NPCAttack& gun = *soldier->Get<NPCAttack>();
    gun.burstShots = 2;

    ASSERT_TRUE(Within(10, [] { return DamageTaken() > 0; }));
    Wait(2);
    EXPECT_EQ(gun.bulletCounter, 2 + 5);
    // More than seven times the plain damage, because shots from near by carry a bonus on top.
    EXPECT_GT(DamageTaken(), 7 * gun.damage) << "at an accuracy of 100 every shot hits";
    EXPECT_LT(Distance(soldier->Position(), Player().Position()), soldier->shootRange);
}

TEST_F(Enemies, OnlyAGunsFirstBurstCanLackItsFiveExtraShots) {
    // Later bursts have five shots more than burstShots. A first burst gets the five from a
    // setting of 2 upward; with 0 or 1 it is a single shot.
    const struct { int burstShots, first, later; } cases[] = {{0, 1, 5}, {1, 1, 6}, {2, 7, 7}};
    for (const auto& c : cases) {
        const Ref<NPCAttack> gun = Place<NPCAttack>("Rifleman", {0, 0, 40});
        gun->burstShots = c.burstShots;
        // Removes the bonus for nearness, so that the damage divided by the gun's own figure is
        // the number of shots.
        gun->damageX = 0;
        Wait(0.1f);
        for (const int expected : {c.first, c.later, c.later}) {
            const float before = DamageTaken();
            gun->Fire();
            // Long enough for one burst to end, so that its shots are not counted with the next.
            Wait(1.5f);
            EXPECT_EQ(DamageTaken() - before, expected * gun->damage) << c.burstShots;
        }
        gun->Object().Destroy();
    }
}

TEST_F(Enemies, HitsNeverPileUpRoutines) {
    const Ref<EnemyAI> soldier = Place<EnemyAI>("Rifleman", {0, 0, 12});
    const Ref<EnemyAI> neighbour = Place<EnemyAI>("Rifleman", {-10, 0, 13}, 0);
    // He looks away from the player through a narrow cone, so what rouses him is the trouble of
    // the man beside him, who is well within his deathRange of 30.
    neighbour->viewAngle = 10;
    neighbour->deathRange = 30;
    for (int hit = 0; hit < 100; ++hit) {
        Game().RunFrame();
        soldier->Get<CharacterDamage>()->ApplyDamage(0.1f, kZero, kZero, false);
        // Checked after each of the hundred hits and for both men together, so a routine started
        // by a hit has to replace the earlier one and not join it.
        ASSERT_LE(soldier->RoutineCount() + neighbour->RoutineCount(), 3);
    }
    EXPECT_EQ(neighbour->enemyState, State::LookAround);
    // Repeated hits may not go on widening his range without end.
    EXPECT_LE(soldier->attackRange, 900);
}

TEST_F(Enemies, SoldiersStandDownOnceTheMissionHasFailed) {
    for (const bool isStatic : {true, false}) {
        Drive("mission 4\nidle 1");
        const Ref<EnemyAI> soldier = Place<EnemyAI>("Rifleman", Player().Position() + Vec3(0, -0.8f, 4));
        soldier->isStaticEnemy = isStatic;
        // Harmless shots keep the player alive, so the mission fails when the test says so and not
        // before.
        soldier->Get<NPCAttack>()->damage = 0;
        // He has to be firing first, otherwise there would be nothing for him to break off.
        ASSERT_TRUE(Within(3, [&] { return soldier->inShoot; }));

        GUIManagerInGame::Instance()->stateGame = GUIManagerInGame::GamePlayState::FAILED;
        ASSERT_TRUE(Within(1, [&] { return soldier->enemyState == State::Idle; }));
        // An order to attack that arrives after the failure has to be ignored as well. One routine
        // may remain, but a second would mean that he took up the fight again.
        soldier->GoToAttack();
        EXPECT_FALSE(Within(2, [&] { return soldier->inShoot || soldier->RoutineCount() > 1; }));
        EXPECT_EQ(soldier->enemyState, State::Idle);
    }
}

TEST_F(Enemies, AStaticSoldierFiresAtATargetThatIsNotThePlayer) {
    SceneObject& lorry = Spawn(Template("enemies/Cover"), {20, 1, 40});
    lorry.SetTag("Target1");
    // He starts at a right angle to the lorry, so he has to turn before he can hit it. The angle
    // is measured on the level, since the lorry's position is higher than his.
    const Ref<EnemyAI> soldier = Place<EnemyAI>("Rifleman", {20, 0, 50}, 90);
    soldier->isStaticEnemy = true;
    soldier->SetTarget("Target1", false);
    EXPECT_TRUE(Within(2, [&] { return soldier->Get<NPCAttack>()->bulletCounter > 0; }));
    EXPECT_LT(Angle(soldier->Forward(), Horizontal(lorry.Position() - soldier->Position())), 3);
}

TEST_F(Enemies, ASoldierDoesNotStopJustShortOfHisRange) {
    const Ref<EnemyAI> soldier = Place<EnemyAI>("Rifleman", {0, 0, 12});
    // He starts 12 away and may neither fire from beyond 6 nor come closer than 6. If he halted a
    // little outside that line he would never shoot.
    soldier->dontComeCloserRange = soldier->shootRange = 6;
    EXPECT_TRUE(Within(5, [] { return DamageTaken() > 0; }));
}

TEST_F(Enemies, ClaimingNewCoverFreesTheOld) {
    const Ref<CoverParent> first = FindComponent<CoverParent>();
    const Ref<CoverParent> second = Spawn(Template("enemies/Cover"), {20, 0, 15}).GetInChildren<CoverParent>();
    // The spawned cover is entered by hand, because the manager's list is what a search draws
    // from.
    CoverPointsManager::Instance()->coverPoints.push_back(second);
    const Ref<NavAgent> agent = Place<NavAgent>("Commando", {12, 0, 50});
    Wait(0.1f);

    // One claim serves all three searches, so a new choice has to release the cover it still
    // holds. The third search returns to the first cover, which works only if that one was really
    // freed.
    CoverClaim claim;
    for (const Ref<CoverParent>& expected : {first, second, first}) {
        ASSERT_EQ(claim.Seek(*agent, kZero, 30, true), CoverClaim::Search::Claimed);
        EXPECT_EQ(first->occupied, expected == first);
        EXPECT_EQ(second->occupied, expected == second);
    }
}

TEST_F(Enemies, ACoverTakerCrouchesRisesToFireAndFreesHisSpotWhenHeDies) {
    // Moves the player aside, so that the wall stands between him and the soldier.
    Drive("place Main 10 0 0");
    const Ref<EnemyAINew> soldier = Place<EnemyAINew>("Commando", {14, 0, 26});
    soldier->shootRange = 22;
    const CoverParent& spot = *FindComponent<CoverParent>();

    // The states are awaited in this order, each within six seconds of the last. The final Cover
    // shows that he ducks again after firing and does not stay up.
    for (const CoverState state :
         {CoverState::CoverMove, CoverState::Cover, CoverState::CoverShoot, CoverState::Cover}) {
        ASSERT_TRUE(Within(6, [&] { return soldier->enemyState == state; })) << static_cast<int>(state);
    }
    EXPECT_GT(soldier->Position().z, 15.2f) << "he is behind the wall";
    EXPECT_GT(DamageTaken(), 0);
    EXPECT_TRUE(spot.occupied);
    soldier->Get<CharacterDamage>()->ApplyDamage(500, kZero, kZero, false);
    // No frame runs between the hit and this check, so the spot is freed as part of dying and not
    // by a later update.
    EXPECT_FALSE(spot.occupied);
}

TEST_F(Enemies, ACoverTakerTurnsOnAnAllyWhoIsNearerThanThePlayer) {
    // Without the wall there is no cover to run to, so his choice of target is not held up by a
    // search for it.
    Drive("place Main 10 0 0\nhide 'Low wall'");
    const Ref<EnemyAINew> soldier = Place<EnemyAINew>("Commando", {14, 0, 26});
    Wait(1);
    EXPECT_EQ(soldier->targetTag, "Player");
    // From where the soldier was placed the ally is about 8.5 away and the player about 26.3, so
    // the ally is clearly the nearer one.
    Spawn(Template("people/Ally"), {8, 0, 20});
    EXPECT_TRUE(Within(4, [&] { return soldier->targetTag == "CoOp"; }));
    EXPECT_FALSE(soldier->targetPlayer);
}

TEST_F(Enemies, CoverThatHidesNothingIsLeftForAFightInTheOpen) {
    Drive("place Main 10 0 0\nhide 'Low wall'");
    // He starts beyond his range of 22, so he has to come forward in the open before he can do any
    // damage.
    Place<EnemyAINew>("Enforcer", {14, 0, 26})->shootRange = 22;
    EXPECT_TRUE(Within(8, [] { return DamageTaken() > 0; }));
}

TEST_F(Enemies, AGrenadeLandsNearThePlayer) {
    const Ref<EnemyAI> soldier = Place<EnemyAI>("Rifleman", {0, 0, 20});
    soldier->isStaticEnemy = true;
    soldier->shootRange = 25;
    // He is static, but the player, 20 away, is within his range of 25, so he can act without
    // taking a step.
    soldier->grenadeConfig.SetGrenadeConfig(true, 0.2f, 30, 10, 6, 1);

    ASSERT_TRUE(Within(5, [] { return bool(FindComponent<GrenadeScript>()); }));
    const Ref<GrenadeScript> grenade = FindComponent<GrenadeScript>();
    // The distance is taken in the frame in which the grenade breaks, before it can move on or be
    // removed.
    ASSERT_TRUE(Within(8, [&] { return grenade->broken; }));
    EXPECT_LT(Distance(grenade->Position(), Player().Position()), 6);
}

TEST_F(Enemies, ABomberRunsInAndLeavesNeitherBodyNorCredit) {
    const Ref<EnemyAI> bomber = Place<EnemyAI>("Bomber", {0, 0, 20});
    bomber->dontComeCloserRange = 12;
    // The short range sends him right up to the player. The distance below allows a little more
    // than 2, for the movement of his last frame.
    bomber->shootRange = 2;

    ASSERT_TRUE(Within(4, [&] { return bomber->enemyState == State::SuicideAttack; }));
    ASSERT_TRUE(Within(3, [] { return DamageTaken() > 0; }));
    EXPECT_LT(Distance(bomber->Position(), Player().Position()), 2.2f);
    Wait(4);
    EXPECT_EQ(Deaths(), 1);
    // He counts among the dead, so the mission can reckon with him, but the player gets no kill
    // for a man who blew himself up.
    EXPECT_EQ(Statistics().killsCurrentLevel, 0);
    EXPECT_FALSE(bomber || FindComponent<RagdollManager>());
}

TEST_F(Enemies, ARocketCostsHalfThePlayersHealth) {
    const Ref<EnemyAINew> soldier = Place<EnemyAINew>("Rocketeer", {0, 0, 25});
    soldier->shootRange = 30;
    soldier->Get<BazookaFire>()->accuracy = 100;
    ASSERT_TRUE(Within(4, [] { return DamageTaken() > 0; }));
    // The wait ends in the frame of the first hit, so this is one rocket. The loss is a share of
    // the player's health and not a fixed amount, which is why it comes to 50000 here.
    EXPECT_EQ(DamageTaken(), kPlentyOfHealth / 2);
}

TEST_F(Enemies, GunnersAndSnipersTurnFireAndDieOnce) {
    for (const char* kind : {"EnemyGunner", "EnemySniper"}) {
        Reset();
        const int deaths = Deaths();
        // Faces away from the player at first; the angle below is then small only if he has turned
        // towards the origin, where the player stands.
        const Ref<StationaryShooter> shooter = Place<StationaryShooter>(kind, {5, 0, 20}, 90);
        Wait(3);
        EXPECT_GT(DamageTaken(), 0) << kind;
        EXPECT_LT(Angle(shooter->Forward(), -shooter->Position()), 5);

        shooter->GetInChildren<CharacterDamageHead>()->ApplyDamage(50, kZero, kZero);
        // The hit to the head has killed him already. Dying again must add neither a second death
        // nor a second body.
        shooter->Die();
        Wait(1);
        EXPECT_FALSE(shooter);
        EXPECT_EQ(Deaths(), deaths + 1);
        // The body has taken the shooter's place after one second and is cleared away ten seconds
        // later.
        EXPECT_EQ(FindWithTag("DeadBodies")->Children().Count(), 1);
        Wait(10);
        EXPECT_EQ(FindWithTag("DeadBodies")->Children().Count(), 0);
    }
    // One for each of the two kinds: the count has survived the Reset between them.
    EXPECT_EQ(Statistics().headKillsCurrentLevel, 2);
}

TEST_F(Enemies, EachWayOfDyingHasItsStatistics) {
    const auto head = [](CharacterDamage& body, float damage) {
        body.GetInChildren<CharacterDamageHead>()->ApplyDamage(damage, kZero, kZero);
    };
    // A head shot that kills earns 50 points and an ordinary kill 25. One body hit against one
    // head hit is a tie and counts as ordinary, and so does a knife, even to the head. A kill that
    // is finished 5.1 s after the first hit earns no points at all, though it still counts as a
    // kill.
    const struct {
        const char* way;
        std::function<void(CharacterDamage&)> kill;
        int headKills, points;
    } cases[] = {
        {"head shot", [&](auto& body) { head(body, 50); }, 1, 50},
        {"as many body hits", [&](auto& body) { body.ApplyDamage(1, kZero, kZero, false), head(body, 50); }, 0, 25},
        {"slowly",
         [&](auto& body) {
             // The comma operator keeps the order from left to right: a first scratch, the long
             // wait, then the rest of the damage.
             body.ApplyDamage(1, kZero, kZero, false), Wait(5.1f), body.ApplyDamage(99, kZero, kZero, false);
         },
         0, 0},
        {"knife to the head",
         [&](auto& body) { GameState::GetInstance().currentWeapon = AllGuns::Knife, head(body, kKnifeKillDamage); }, 0,
         25},
        {"reached twice", [&](auto& body) { head(body, 50), body.Die(), body.Die(); }, 1, 50},
        {"blast",
         [](auto& body) {
             // The grenade is set off beside him, so the kill arrives through the blast and not
             // through a direct call. The word "template" is required because the type of the
             // body, and with it this expression, is not known until the lambda is used.
             Spawn(Template("explosives/HandGrenade"), body.Position() + kOne)
                 .template Get<GrenadeScript>()
                 ->ExplodeBazooka();
         },
         0, 25},
    };
    for (const auto& c : cases) {
        Reset();
        // Loading the scene does not clear these figures, so without this call a row would also
        // count the kills before it.
        Statistics().ResetCurrentLevelPoints();
        const int deaths = Deaths();
        const Ref<CharacterDamage> body = Place<CharacterDamage>("Rifleman", {0, 0, 40});
        Wait(0.1f);
        c.kill(*body);
        Wait(4);

        SCOPED_TRACE(c.way);
        EXPECT_FALSE(body);
        EXPECT_EQ(Deaths(), deaths + 1);
        EXPECT_EQ(Statistics().killsCurrentLevel, 1);
        EXPECT_EQ(Statistics().headKillsCurrentLevel, c.headKills);
        EXPECT_EQ(Statistics().killPointsCurrentLevel, c.points);
        EXPECT_LT(FindComponent<RagdollManager>()->Object().FindDescendant("Head")->Position().y, 0.5f)
            << "he has fallen";
    }
}

TEST_F(Enemies, ThePlayersOwnShotToTheHeadAndHisKnifeKill) {
    const struct {
        AllGuns weapon;
        float distance;
        int headKills;
    } cases[] = {{AllGuns::M1911S, 3, 1}, {AllGuns::Knife, 1.2f, 0}};
    for (const auto& c : cases) {
        Reset();
        Statistics().ResetCurrentLevelPoints();
        Player().PlayerWeaponsComponent->SelectWeaponTertiary(c.weapon);
        Wait(2);
        // He is close in front of the player but turned away, and with a view of 90 degrees he
        // does not notice him.
        const Ref<EnemyAI> sentry = Place<EnemyAI>("Rifleman", {0, 0, c.distance}, 0);
        sentry->viewAngle = 90;
        // Lowered so that a single shot or stab is enough, since the fire button is pressed once.
        sentry->Get<CharacterDamage>()->hitPoints = 50;
        Drive("wait 0.5\npress Fire\nwait 1.5");

        EXPECT_FALSE(sentry) << c.distance;
        EXPECT_EQ(Statistics().killsCurrentLevel, 1);
        EXPECT_EQ(Statistics().headKillsCurrentLevel, c.headKills);
    }
}

TEST_F(Enemies, AReplacementCorpseFallsAndIsClearedAway) {
    const Ref<CharacterDamage> body = Place<CharacterDamage>("Rifleman", {0, 0, 40});
    body->deadReplacement = Template("enemies/Corpse");
    body->removeBody = true;
    // The corpse is still there to be examined after 3 s and has gone by 4.1 s, on either side of
    // the four seconds set here.
    body->bodyStayTime = 4;
    Wait(0.1f);
    body->Die();
    Wait(3);
    EXPECT_FALSE(body);
    EXPECT_LT(FindObject("Corpse")->FindDescendant("Head")->Position().y, 0.5f);
    Wait(1.1f);
    EXPECT_FALSE(FindObject("Corpse"));
}

TEST_F(Enemies, AFallenBodyIsPinnedWhereItComesToRestOrAtTheLatestAfterItsLongestFall) {
    // Lets one soldier fall and returns how long it took until his limbs were held, with the place
    // of his head at that moment. When keptStirring is set, one forearm is pushed in every frame
    // so that the body cannot come to rest.
    const auto fall = [&](bool keptStirring) {
        Reset();
        const Ref<CharacterDamage> soldier = Place<CharacterDamage>("Rifleman", {0, 0, 40});
        Wait(0.1f);
        soldier->Die();
        const Ref<RestingLimbs> rest = FindComponent<RestingLimbs>();
        const List<Ref<RigidBody>> limbs = rest->Object().GetAllInChildren<RigidBody>();
        const auto pinned = [&] {
            // A held limb is kinematic, so the physics no longer moves it. The body counts as
            // pinned when this is true of all its limbs.
            return std::ranges::all_of(limbs, [](const Ref<RigidBody>& limb) { return limb->isKinematic; });
        };
        Ref<RigidBody> hand = rest->Object().FindDescendant("RightForearm")->Get<RigidBody>();
        float seconds = 0;
        // The limit of 8 s ends the loop even if the limbs are never held; the time returned is
        // then too long for either check below.
        for (; !pinned() && seconds < 8; seconds += 1.f / 60) {
            if (keptStirring) hand->SetVelocity({0, 0.5f, 0});
            Game().RunFrame();
        }
        return std::pair{seconds, rest->Object().FindDescendant("Head")->Position()};
    };

    const auto [settled, head] = fall(false);
    EXPECT_GT(settled, 0.5f) << "he falls first";
    EXPECT_LT(settled, 3);
    EXPECT_LT(head.y, 0.5f);
    EXPECT_EQ(Physics::CountBodies().awake, 0);
    Wait(2);
    // Compared exactly and not within a tolerance, because a body that is held must not creep at
    // all.
    EXPECT_EQ(FindComponent<RestingLimbs>()->Object().FindDescendant("Head")->Position(), head) << "and stays put";

    // The expected time is read from a fresh RestingLimbs, so the test follows its default. The
    // 0.1 s allowed is about six frames.
    EXPECT_NEAR(fall(true).first, RestingLimbs().longestFall, 0.1f) << "a limb that never stops is held all the same";
}

TEST_F(Enemies, RiflesDroppedOnThePortsConcreteLieOnIt) {
    // The yard is one mesh of wide, level triangles, on which a rifle that landed tumbling used to rock on a single
    // point of contact, work its way in and drop through.
    Drive("pref playerDamage 0\nmission 28\nidle 1");
    // Thirty men fall in all. Small shifts from round to round and a different yaw for each man
    // make the rifles land at other spots and angles.
    for (int round = 0; round < 3; ++round) {
        std::vector<Ref<CharacterDamage>> men;
        for (int i = 0; i < 10; ++i) {
            const Vec3 at(-60 + i * 12.f + round * 0.37f, 0, -8.5f + round * 0.5f);
            men.push_back(Place<CharacterDamage>("Rifleman", at, round * 40.f + i * 17.f));
        }
        Wait(0.3f);
        std::vector<Ref<Collider>> rifles;
        for (const Ref<CharacterDamage>& man : men) {
            // The rifle is looked up while he still carries it, because dying is what makes him
            // drop it.
            rifles.push_back(man->Object().FindDescendant("Gun")->Get<Collider>());
            man->Die();
        }
        Wait(2);
        for (const Ref<Collider>& rifle : rifles) {
            // The ground is at height 0, so a rifle that has dropped through has its centre below
            // that. The index comes from the element's address, which works because the loop runs
            // over references.
            EXPECT_GT(rifle->WorldBounds().Centre().y, 0) << "round " << round << ", man " << &rifle - rifles.data();
        }
    }
}

TEST_F(Enemies, PlacedEnemiesAreWrittenOutAsAWave) {
    // The group is shown first, so that the placed enemies are there to be collected when the
    // table is written.
    Drive("show Placed\ncall TemperoryEnemyConfiguration.GetWaveChildParameters");
    const Json table = *ReadPropertyList(*ReadFile(userFolder.Location() / "Resources/Plists/GameConfigurations.txt"));
    // Read back through the game's own configuration class, so the test covers a full round trip
    // and not just the text of the file.
    const LevelConfiguration written(table);
    const EnemyWave& wave = written.FindLevel(k_JungleDay_Easy)->waves.at(0);

    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(wave.size(), 2u);
    EXPECT_EQ(wave[0].difficulty, "Cover1");
    EXPECT_EQ(wave[0].placements[0].position, Vec3(26.5f, 0, 60));
    EXPECT_EQ(wave[1].difficulty, "Gunner1");
    EXPECT_TRUE(written.FindPreset("Normal1")) << "the rest of the table is kept";
}

}  // namespace
}  // namespace korvane
