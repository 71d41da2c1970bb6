/*
 * Stages one set piece at a time in a shared test scene: hostages, bombs, mines, targets, the
 * boss, allies, vehicles, a gate and the drone. Begin loads the scene under a chosen mission and
 * clears it of soldiers, after which a test puts the player and its own actors in place and sets
 * things off directly. The outcome is then awaited in game frames, as text on the screen, a lost
 * mission or an object that is gone. A second Begin in the same test starts the scene over, so
 * objects have to be looked up again after it. The helicopter is the exception, with a scene of
 * its own.
 */
#include "ai/MissionLink.h"
#include "ai/allies/CoopAI.h"
#include "ai/boss/BossAI.h"
#include "ai/damage/EnemyHealth.h"
#include "ai/soldiers/EnemyAI.h"
#include "ai/vehicles/CarAI.h"
#include "ai/weapons/NPCAttack.h"
#include "mission/GameController.h"
#include "mission/bombs/Bombs.h"
#include "mission/hazards/Barriers.h"
#include "mission/hostages/Hostages.h"
#include "mission/mines/LandMines.h"
#include "mission/props/Props.h"
#include "mission/screen/GUIManagerInGame.h"
#include "mission/script/Script.h"
#include "mission/targets/Demolition.h"
#include "mission/targets/Errands.h"
#include "mission/targets/TargetScript.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "player/body/FPSPlayer.h"
#include "player/explosives/GrenadeScript.h"
#include "player/weapons/ShotRoutes.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

class SetPieces : public DriveTest {
protected:
    /// The scene's pieces wake as in `mission`. The controller is kept out of it, so that no waves come.
    void Begin(AllMissions mission) {
        Game();
        // Both the state and the stored level have to be set before the load, because the pieces
        // read the mission as they wake.
        GameState::GetInstance().currentMission = mission;
        kCurrentLevel.Set(mission);
        Drive("pref autofire 0\nload test/SetPieces\nwait 0.5");
        Try("press Start");  // some missions have no briefing
        Wait(1.5f);
        GameController::Instance()->SetEnabled(false);
        // With the controller off, the mission is marked as begun by hand. The kills needed are
        // put at 99, far more than a test makes, and serve as a known base for counts that a piece
        // adds to.
        GameController::Instance()->missionBegun = true;
        *GameController::enemiesShouldDie = 99;
        // Clears away the soldiers already there, who would shoot at the player or at the
        // hostages.
        for (const Ref<EnemySoldier>& soldier : EnemySoldier::All()) soldier->Object().Destroy();
    }

    // Runs frame by frame until the condition holds or the time is up, at 60 frames to the second.
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more at the end. Expecting false from it therefore means that the condition stayed
    // false for the whole span.
    template <class Condition>
    bool Within(float seconds, Condition done) {
        // Rounding matters: 2.1f * 60 falls just under 126, and cutting off the fraction would
        // lose a frame.
        for (int frames = RoundToInt(seconds * 60); !done() && frames > 0; --frames) Game().RunFrame();
        return done();
    }
    void Wait(float seconds) { Game().RunSeconds(seconds); }
    // Sets the player down at once, without crossing the ground between, so triggers on the way
    // are not touched.
    static void StandAt(float x, float z) { FPSPlayer::Find()->Object().SetPosition({x, 1, z}); }
    // Searches all the text on the screen for up to 6 s, so a message may come late but has to
    // appear while this is looking.
    bool Shows(std::string_view text) {
        return Within(6, [&] { return Contains(Drive("texts").dump(), text); });
    }

    static bool Failed() { return *GUIManagerInGame::missionfailed; }
    // Hands the hit straight to the named object, without aim or flight, so nothing in between can
    // stop it. The object has to exist, as the lookup is not checked.
    static void Shoot(std::string_view path, float damage) {
        DeliverShot({*FindObject(path), damage, damage, kForward, kZero, false});
    }
    // The charge goes off as soon as it is made; no throw or fuse takes up test time.
    static void Blast(Vec3 where) { Spawn(Template("explosives/C4"), where).Get<GrenadeScript>()->ExplodeC4(); }
};

TEST_F(SetPieces, AHostageNeedsAnUnbrokenHoldAndThenRunsOff) {
    Begin(k_JungleDay_Hostages);
    HostageManager& manager = *HostageManager::Instance();
    manager.ActivateHostages(0);
    // There is no wave 7: the call has to leave wave 0 current.
    manager.ActivateHostages(7);
    EXPECT_EQ(manager.currentWave, 0);
    EXPECT_TRUE(GameState::GetInstance().TimerAvailable());

    const Ref<HostageScript> hostage = FindComponent<HostageScript>();
    // Two seconds beside him, two away, two beside him again. Were the two stays added up, the 4 s
    // would have freed him by now; the hold starts anew, and is complete only 1.3 s further on,
    // after 3.3 s without a break.
    for (const float z : {6.7f, 0.f, 6.7f}) StandAt(-4, z), Wait(2);
    EXPECT_TRUE(hostage->activated);
    Wait(1.3f);
    EXPECT_TRUE(manager.AllHostagesSavedForWave(0));
    EXPECT_FALSE(manager.AllHostagesSaved());
    EXPECT_TRUE(Shows("Hostages Saved = 1/2"));
    // A Ref turns false once its object is destroyed, which is how his leaving the scene is seen.
    EXPECT_TRUE(Within(8, [&] { return !hostage; }));
}

TEST_F(SetPieces, AHostageDiesOnTheHitAfterHisLastPoint) {
    Begin(k_JungleDay_Hostages);
    HostageManager::Instance()->ActivateHostages(0);
    // Ten points use up his health but leave him alive; a single point more kills him.
    Shoot("Nurse/Captive/Sitting", 10);
    Wait(1);
    EXPECT_FALSE(FindComponent<HostageScript>()->dead);
    Shoot("Nurse/Captive/Sitting", 1);
    EXPECT_TRUE(Shows("You Killed The Hostage!"));
    // The message comes first and the loss a little later, hence one check that must fail here and
    // one that waits.
    EXPECT_FALSE(Failed());
    EXPECT_TRUE(Within(2.5f, Failed));
}

// A blast that reaches one captive kills every captive in the scene, and the militia is blamed, whoever threw it.
TEST_F(SetPieces, ABlastOnOneHostageKillsThemAll) {
    Begin(k_JungleDay_Hostages);
    HostageManager::Instance()->ActivateHostages(0);
    // The second wave is woken as well, so that there is another captive to whom the deaths can
    // spread from the blast beside the first.
    HostageManager::Instance()->ActivateHostages(1);
    Blast(FindObject("Nurse/Captive")->Position() + Vec3{0, 0.5f, 0.5f});
    Wait(0.5f);
    for (const Ref<HostageScript>& hostage : FindComponents<HostageScript>()) EXPECT_TRUE(hostage->dead);
    EXPECT_TRUE(Shows("The Hostage was killed!"));
    EXPECT_TRUE(Within(2.5f, Failed));
}

TEST_F(SetPieces, SoldiersKillAHostageWhoseTimeIsUp) {
    Begin(k_JungleDay_Hostages);
    // The time has to be shortened before the wave is activated, as that is when its countdown
    // begins.
    HostageManager::Instance()->waveTimers[0] = 1;
    HostageManager::Instance()->ActivateHostages(0);
    // The player is moved far off, which leaves the hostage as the soldier's target. The soldier
    // is turned by 180 degrees to face him from z = 20.
    StandAt(55, -35);
    Spawn(Template("enemies/Rifleman"), {-4, 0, 20}, Euler(0, 180, 0)).Get<EnemyAI>()->doPatrol = false;
    EXPECT_TRUE(Within(20, Failed));
}

// Gunfire near a hostage sends the nearest living soldier after him, unless that one keeps his post; the general
// alarm turns every living soldier on the player.
TEST_F(SetPieces, AnAlarmPassesOverTheDead) {
    Begin(k_JungleDay_Hostages);
    HostageManager::Instance()->ActivateHostages(0);
    StandAt(55, -35);
    const auto soldierAt = [](Vec3 where) {
        EnemyAI& soldier = *Spawn(Template("enemies/Rifleman"), where).Get<EnemyAI>();
        soldier.doPatrol = false;
        return Ref<EnemyAI>(&soldier);
    };
    // The dead man lies closest to the hostage, so a search that forgot to ask who is alive would
    // choose him. The other two stand 8 apart, which leaves no doubt about the nearer one.
    const Ref<EnemyAI> fallen = soldierAt({-4, 0, 11}), near = soldierAt({-4, 0, 16}), far = soldierAt({-4, 0, 24});
    fallen->Get<EnemyHealth>()->ApplyDamage(5000, kForward, kZero, false);
    Wait(0.5f);

    GameController& game = *GameController::Instance();
    near->isStaticEnemy = true;
    game.RaiseAlarmHostage(-1);
    EXPECT_TRUE(game.alarmRaised);
    EXPECT_FALSE(far->IsAttacking()) << "when the nearest is at his post, nobody else is sent";
    near->isStaticEnemy = false;
    game.RaiseAlarmHostage(-1);
    EXPECT_EQ(near->target, FindObject("Nurse/Captive")) << "the nearest of the living goes for the hostage";
    EXPECT_FALSE(far->IsAttacking());
    // The body may already have been removed, and then there is nothing left to ask.
    EXPECT_TRUE(!fallen || !fallen->IsAttacking()) << "a body cannot be sent";

    game.RaiseAlarm(-1);
    EXPECT_TRUE(far->IsAttacking());
    EXPECT_TRUE(far->targetPlayer);
    EXPECT_TRUE(!fallen || !fallen->IsAttacking());
}

TEST_F(SetPieces, WalkingUpToAChargeDefusesItButAShotStillSetsItOff) {
    Begin(k_TunnelBombs);
    BombManager::Instance()->ActivateBombs(0);
    // Four metres back along the player's own view, so that holding W alone walks him into the
    // charge.
    const Vec3 start = FindObject("Bomb")->Position() - 4.f * FPSPlayer::Find()->Forward();
    StandAt(start.x, start.z);
    const BombScript& charge = *FindComponent<BombScript>();
    Drive("key W down");
    // The time left falls from its total, so anything below the total shows that defusing has
    // begun.
    EXPECT_TRUE(Within(2, [&] { return charge.diffuseTime < charge.totalDiffuseTime; }));
    Wait(0.2f);  // a player takes a moment to stop once the bar shows
    Drive("key W up");
    EXPECT_TRUE(Within(6, [] { return BombManager::Instance()->AllBombsDiffused(); }));
    EXPECT_TRUE(Shows("Bombs Diffused = 1/1"));
    // The charge is already counted as defused here, yet the shot must lose the mission at once.
    Shoot("Bomb/Casing", 1);
    EXPECT_TRUE(Failed());
}

TEST_F(SetPieces, AChargeExplodesEvenWhenItsCountdownLandsOnZero) {
    Begin(k_TunnelBombs);
    BombManager::Instance()->ActivateBombs(0);
    BombManager::Instance()->IncreaseBombTime(60);
    // 01:20 is 80 s: the 60 just added on top of the 20 that the charge had.
    EXPECT_EQ(FindComponent<BombScript>()->timerString, "01:20");
    // Exactly zero, not below it: a countdown that waited for a negative value, or for the step
    // down from a positive one, could miss this. Six frames are allowed for the explosion.
    FindComponent<BombScript>()->timerValue = 0;
    EXPECT_TRUE(Within(0.1f, Failed));
}

TEST_F(SetPieces, AMineGoesOffOnceUnderfoot) {
    Begin(k_PathwayToTunnel_Part1);
    StandAt(3, 6);
    Wait(0.3f);
    EXPECT_EQ(FindObject("Mine/Light")->Get<Animator>()->CurrentState(), "RedLightAnimation")
        << "its lamp shows it armed";
    Shoot("Mine/Casing", 1);
    // The count has to stand at exactly 0, so a mine taken off twice would show.
    EXPECT_EQ(LandMineManager::Instance()->totalMines, 0);
    EXPECT_LT(FPSPlayer::Find()->hitPoints, FPSPlayer::Find()->maximumHitPoints);
}

TEST_F(SetPieces, TargetsAreDestroyedInTimeOrTheMissionIsLost) {
    Begin(k_TunnelDestruction);
    Shoot("Transmitter/Cabinet", 1);
    EXPECT_TRUE(Shows("Targets Destroyed: 1/1"));
    EXPECT_FALSE(DestructibleManager::Instance()->timerStarted);

    Begin(k_TunnelDestruction);
    // Time runs out after 0.1 s, but the loss follows about 2 s behind it: not yet there at 2 s,
    // there by 2.5 s.
    DestructibleManager::Instance()->timerValue = 0.1f;
    Wait(2);
    EXPECT_FALSE(Failed());
    EXPECT_TRUE(Within(0.5f, Failed));
}

TEST_F(SetPieces, BlastsTakeShipmentsWholeAndOpenTheBlockage) {
    Begin(k_SeaPortFirst);
    Blast({12, 0, 28});
    EXPECT_TRUE(Shows("Shipments Destroyed: 1/2"));
    // A shipment is removed whole, so looking it up by name finds nothing.
    EXPECT_FALSE(FindObject("Shipment 1"));

    Begin(k_PathwayBlockage);
    Blast({-12, 0, 28});
    Wait(0.2f);
    EXPECT_FALSE(FindObject("Barrier"));
}

TEST_F(SetPieces, TheLiftPitKillsThePlayerOnlyTheFirstTime) {
    Begin(k_JungleDay_Hostages);
    FPSPlayer& player = *FPSPlayer::Find();
    StandAt(-20, -20);
    Wait(0.2f);
    EXPECT_LE(player.hitPoints, 10) << "a fatal blow, softened only by the offer of a last chance";

    player.hitPoints = player.maximumHitPoints;
    // The pit acts on entry, so the player has to step out of it before he can fall in again. This
    // time his full health must remain.
    StandAt(-20, -10), Wait(0.2f), StandAt(-20, -20), Wait(0.2f);
    EXPECT_EQ(player.hitPoints, player.maximumHitPoints);
}

TEST_F(SetPieces, ExplosivePropsHurtThePlayerBesideThemAndVanish) {
    Begin(k_JungleDay_Hostages);
    FPSPlayer& player = *FPSPlayer::Find();
    // Regeneration would win back the loss during the 6 s wait, and the raised maximum lets him
    // live through the blast, so that the damage can be measured.
    player.regenerateHealth = false;
    player.maximumHitPoints = 1000;
    const struct {
        // The last figure is the damage that sets the prop off; 0 means that no shot is fired and
        // standing there is enough.
        const char* name;
        float x, z, shot;
    } props[] = {{"FuelDrum", 20, 4, 50}, {"Barrel", 30, 3, 100}, {"BoobyTrap", 40, 1, 0}};
    for (const auto& prop : props) {
        player.hitPoints = 1000;
        StandAt(prop.x, prop.z);
        if (prop.shot > 0) Shoot(prop.name, prop.shot);
        Wait(6);
        EXPECT_LT(player.hitPoints, 950) << prop.name;
        EXPECT_FALSE(FindObject(prop.name));
    }
}

TEST_F(SetPieces, ABlastAtThePlayersVeryPlaceDoesFiniteDamage) {
    Begin(k_JungleDay_Hostages);
    FPSPlayer& player = *FPSPlayer::Find();
    // Turns down the last chance, which would otherwise soften the fatal blow and leave the player
    // alive.
    GUIManagerInGame::Instance()->adPanelSkipped = true;
    // The drum stands at the player's own position, so the distance is zero. Dividing by it would
    // make the damage infinite or not a number, and health that is not a number fails every
    // comparison.
    Spawn(Template("props/FuelDrum"), player.Position()).Get<BreakableObject>()->ApplyDamage(1000);
    Wait(0.1f);
    EXPECT_FALSE(player.IsAlive());
    EXPECT_TRUE(std::isfinite(player.hitPoints));
}

// The soldiers shooting at it keep at it until then: the last hit is theirs to land.
TEST_F(SetPieces, TheProtectedTargetSurvivesAsManyHitsAsItHasHealth) {
    Begin(k_JungleDay_Hostages);
    TargetScript& target = *FindComponent<TargetScript>();
    for (int hit = 0; hit < 3; ++hit) target.ApplyDamage();
    // Three seconds without a loss are longer than the 2.1 s in which one follows the fatal hit,
    // so the third hit cannot have been fatal.
    EXPECT_FALSE(Within(3, Failed));
    EXPECT_FALSE(Battle::IsWrecked(target.Object()));
    target.ApplyDamage();
    EXPECT_TRUE(Battle::IsWrecked(target.Object()));
    EXPECT_TRUE(Within(2.1f, Failed));

    // Covering a vehicle, its last hit blows the vehicle up; a target that no vehicle carries is lost all the same.
    Begin(k_JungleNight_Sniper);
    TargetScript& alone = *FindComponent<TargetScript>();
    for (int hit = 0; hit < 4; ++hit) alone.ApplyDamage();
    EXPECT_TRUE(Within(2.1f, Failed));
}

TEST_F(SetPieces, TheBossRunsFromThePlayerAndHisEscapeLosesTheMission) {
    Begin(k_CompoundNight_Boss);
    const Ref<BossAI> boss = FindComponent<BossAI>();
    StandAt(50, -30);
    Wait(0.2f);
    EXPECT_TRUE(boss->walkOnPatrol);
    // One point of damage is no danger to him, but it ends his patrol and starts his flight.
    boss->Get<EnemyHealth>()->ApplyDamage(1, kZero, kZero, false);
    Wait(0.2f);
    EXPECT_FALSE(boss->walkOnPatrol);
    EXPECT_TRUE(Within(15, Failed));

    Begin(k_CompoundNight_Boss);
    FindComponent<BossAI>()->Get<EnemyHealth>()->ApplyDamage(5000, kZero, kZero, false);
    EXPECT_TRUE(Script::IsComplete(0));
    // The same 15 s in which his escape lost the mission above: a dead boss must not escape.
    EXPECT_FALSE(Within(15, Failed));
    EXPECT_FALSE(FindComponent<BossAI>());
}

TEST_F(SetPieces, AnAllyFollowsThePlayerAndFiresAtAnEnemy) {
    Begin(k_JungleDay_Hostages);
    const Ref<CoopAI> ally = Spawn(Template("people/Ally"), {0, 0, -30}).Get<CoopAI>();
    Wait(0.1f);
    EXPECT_TRUE(ally->CheckPointValidity(FindObject("Follow point front")));
    EXPECT_FALSE(ally->CheckPointValidity(FindObject("Follow point back"))) << "far off the ground that he walks";
    EXPECT_TRUE(Within(20, [&] { return Length(ally->Position()) < 11; }));
    // Switched off, the rifleman is a target that neither moves nor shoots back.
    Spawn(Template("enemies/Rifleman"), ally->Position() + Vec3{-17, 0, 0}).Get<EnemyAI>()->SetEnabled(false);
    EXPECT_TRUE(Within(10, [&] { return ally->Get<NPCAttack>()->bulletCounter > 3; }));
}

// With no spot around the player farther than his following distance, the ally gives up the search and heads for
// the player himself, rather than drawing spots for ever.
TEST_F(SetPieces, AnAllyWithNoSpotToFollowFromMakesForThePlayer) {
    Begin(k_JungleDay_Hostages);
    const Ref<CoopAI> ally = Spawn(Template("people/Ally"), {0, 0, -30}).Get<CoopAI>();
    // With the radius at half the distance, say 4 against 8, no spot drawn can be far enough away.
    ally->playerRadiusToTarget = ally->followPlayerDistance / 2;
    const float start = Distance(ally->Position(), FPSPlayer::Find()->Position());
    Wait(3);
    EXPECT_EQ(ally->aiState, CoopAI::AIState::FollowPlayer);
    EXPECT_LT(Distance(ally->Position(), FPSPlayer::Find()->Position()), start - 3);
}

TEST_F(SetPieces, AnAllyWalksHisRouteAndFightsFromCover) {
    using State = CoopAI::AIState;
    Begin(k_JungleDay_Hostages);
    const Ref<CoopAI> ally = Spawn(Template("people/Ally"), {28, 0, -24}).Get<CoopAI>();
    ally->followWayPoints = true;
    ally->wayPointGroups = {FindObject("Ally route")};
    ally->playerRadiusToTarget = 6;
    // He heads for somewhere near each point in turn (a close somewhere, here), and is done with a point once he is
    // within a few steps of that somewhere.
    const auto near = [&](Vec3 point, float within) {
        // The returned check copies its values, because it is used after the call that made it has
        // ended.
        return [=] { return Distance(Horizontal(ally->Position()), point) < within; };
    };
    // The 10.5 allows for the 6 that his goal may lie from the point, and 4.5 for the few steps at
    // which he counts as there.
    EXPECT_TRUE(Within(20, near({40, 0, -20}, 10.5f)));
    const Ref<SceneObject> last = FindObject("Ally route/Point 3");
    // Being near is not enough: the last point must also be the one that he is heading for.
    EXPECT_TRUE(Within(20, [&] { return ally->playerObj == last && near(last->Position(), 10.5f)(); }));
    Wait(6);
    EXPECT_TRUE(near(last->Position(), 10.5f)()) << "he waits at the end of his route";

    ally->attackRange = 30;
    Spawn(Template("enemies/Rifleman"), {40, 0, 10}, Euler(0, 180, 0)).Get<EnemyAI>()->SetEnabled(false);
    EXPECT_TRUE(Within(15, [&] { return ally->aiState == State::Cover; })) << "he hides behind the crate";
    EXPECT_TRUE(Within(10, [&] { return ally->aiState == State::CoverShoot; })) << "and rises from it to fire";
    // The enemy stands at z = 10, so a low z means that the crate is still between them.
    EXPECT_LT(ally->Position().z, -4) << "from his own side of it";
}

TEST_F(SetPieces, ACarDrivesToItsStopBurnsAndIsReplaced) {
    Begin(k_JungleDay_Hostages);
    Drive("show Convoy\nwait 1");
    // 99 from Begin and 2 more that the convoy adds to the kills needed.
    EXPECT_EQ(*GameController::enemiesShouldDie, 101);
    const Ref<CarAI> car = FindComponent<CarAI>();
    car->doesMakeStops = true;
    // Everything below needs a car at its stop, so the test ends here if it never gets there.
    ASSERT_TRUE(Within(25, [&] { return car->stop; }));
    Wait(2);
    EXPECT_LT(Distance(car->Position(), {20, 0, 70}), 4);

    car->Get<CarDamage>()->Hit(301);
    EXPECT_TRUE(Within(7, [&] { return car->Get<CarDamage>()->isExploded; }));
    EXPECT_FALSE(car->Get<CarDamage>()->healthBar->Object().Parent()->IsActive()) << "no health bar over the wreck";
    // The first car is gone for good, so the one found next has to be its replacement.
    EXPECT_TRUE(Within(3.1f, [&] { return !car; }));
    EXPECT_TRUE(FindComponent<CarAI>());
}

// Its bar is for reading from afar: from the seat of the jeep it would cover half the view.
TEST_F(SetPieces, AProtectedJeepsBarGivesWayToItsRider) {
    Begin(k_SeaPortNight_Escape);
    const SceneObject& jeep = Spawn(Template("vehicles/ConvoyJeep"), {20, 0.1, -30});
    const auto barShown = [&] { return jeep.FindChild("Hold")->IsActive(); };
    StandAt(20, -45);
    Wait(0.2f);
    EXPECT_TRUE(barShown());
    // The jeep's own place, which puts the player in its seat; at z = -45 he is 15 m away.
    StandAt(20, -30);
    Wait(0.2f);
    EXPECT_FALSE(barShown());
    StandAt(20, -45);
    Wait(0.2f);
    EXPECT_TRUE(barShown());
}

TEST_F(SetPieces, ACarBacksOffFromWhatBlocksItsWayAndDrivesOnOnceItIsGone) {
    Begin(k_JungleDay_Hostages);
    Drive("show Convoy\nwait 1");
    const Ref<CarAI> car = FindComponent<CarAI>();
    const Ref<SceneObject> block = Spawn(Template("test/Block"), car->Position() + car->Forward() * 6.f);

    ASSERT_TRUE(Within(6, [&] { return !car->goForward; }));
    const Vec3 where = car->Position();
    // The way covered is measured along the car's facing, so only backing up by more than half a
    // metre counts, not sliding aside. The waypoint must still be the first, or its later rise
    // would prove nothing.
    EXPECT_TRUE(Within(4, [&] { return Dot(car->Position() - where, car->Forward()) < -0.5f; })) << "reverses";
    EXPECT_EQ(car->wayPointIndex, 0);

    block->Destroy();
    EXPECT_TRUE(Within(20, [&] { return car->wayPointIndex > 0; }));
}

TEST_F(SetPieces, EveryStepIntoACamerasViewCallsInTheWave) {
    Begin(k_JungleDay_Hostages);
    const auto soldiers = [] { return EnemySoldier::All().Count(); };
    // Done twice, because a camera that called just once would pass the first round.
    for (int entry = 1; entry <= 2; ++entry) {
        StandAt(-40, 20);
        Wait(4);  // for the calls of every pass of the cone before
        const int before = soldiers();
        StandAt(-40, 33.5f);
        // The cone swings past within a second and a half, and the wave comes 3 s later.
        EXPECT_FALSE(Within(2.9f, [&] { return soldiers() > before; })) << entry;
        // The call comes at most 1.5 s after the step and the wave 3 s after that, so between 3
        // and 4.5 s. The two windows close at 2.9 and 4.7 s, on either side of that.
        EXPECT_TRUE(Within(1.8f, [&] { return soldiers() > before; })) << entry;
    }
}

TEST_F(SetPieces, ALockedGateOpensOnlyOnceItsKeyIsFound) {
    Begin(k_JungleDay_Hostages);
    const Ref<SceneObject> wing = FindObject("Gate/Left");
    StandAt(-40, 52.5f);
    EXPECT_TRUE(Shows("Door Is locked, Please find the key first"));
    EXPECT_NEAR(wing->LocalEulerAngles().y, 0, 1);

    // He leaves before the key is granted and then comes back, so that the gate meets him anew
    // with its lock undone.
    StandAt(-40, 60);
    Wait(0.5f);
    FindComponent<TriggerToOpenGate>()->SetDoorKnobOpen(false);
    StandAt(-40, 52.5f);
    Wait(2);
    // The wing may swing either way, so only the size of its turn is compared.
    EXPECT_GT(std::abs(DeltaAngle(0, wing->LocalEulerAngles().y)), 90);
}

TEST_F(SetPieces, TrafficKeepsGoingRound) {
    Begin(k_JungleDay_Hostages);
    Drive("show Traffic");
    EXPECT_EQ(Value("get Road:CarPath.nodes").size(), 3u);
    // The path has three nodes, counted from 0, so 2 is the last of them.
    EXPECT_TRUE(Within(40, [&] { return Value("get Traffic:CarEngine.currectNode") == 2; }));
    const Ref<SceneObject> car = FindObject("Traffic");
    // Taken in the car's own frame, where z is the distance ahead of its middle whichever way it
    // is heading.
    const Vec3 feeler = car->PointToLocal(FindObject("Traffic/Feeler")->Position());
    EXPECT_NEAR(feeler.z, 2.1f, 0.05f) << "the feelers start at the front";
}

TEST_F(SetPieces, TheDroneHoversFliesByItsButtonsAndTripsALaser) {
    Begin(k_JungleDay_Hostages);
    Drive("show Flight\nwait 3");
    const Ref<SceneObject> drone = FindObject("Drone body");
    EXPECT_LT(Distance(drone->Position(), {0, 1.5f, 14}), 0.05f);
    Drive("key W down");
    EXPECT_TRUE(Shows("Alarm is raised"));
    EXPECT_TRUE(Within(2.1f, Failed));

    Begin(k_JungleDay_Hostages);
    // The two keys together lift the drone and turn it. A quarter turn in 0.72 s comes to 125
    // degrees a second, and the 3 s after release show that it keeps its height and heading.
    Drive("show Flight\nwait 0.1\nkey I down\nkey L down\nwait 0.72\nkey I up\nkey L up\nwait 3");
    EXPECT_GT(FindObject("Drone body")->Position().y, 2);
    EXPECT_NEAR(FindObject("Drone body")->EulerAngles().y, 90, 5);
}

// Hovering, the drone's hum comes from where it hangs; flying, it fills the ears, and rises in pitch.
TEST_F(SetPieces, TheDronesHumFillsTheEarsInFlight) {
    Begin(k_JungleDay_Hostages);
    Drive("show Flight\nwait 2");
    // A blend of 1 places the sound in the world, and 0 plays it alike from everywhere.
    const auto blend = [&] { return Value("get drone_sound:SoundSource.spatialBlend").get<float>(); };
    EXPECT_GT(blend(), 0.95f);
    Drive("key D down\nwait 3");
    EXPECT_LT(blend(), 0.3f);
    EXPECT_GT(Value("get drone_sound:SoundSource.pitch").get<float>(), 1.01f);
    Drive("key D up\nwait 4");
    EXPECT_GT(blend(), 0.7f);
}

// The helicopter waits on its pad with its rotor turning, until its flight begins and takes it up and away.
TEST_F(SetPieces, TheHelicopterWaitsOnItsPadUntilItsFlightBegins) {
    Drive("load test/Gallery\nwait 0.5");
    const Ref<SceneObject> helicopter = FindObject("Helicopter"), rotor = FindObject("Helicopter/Rotor");
    const Vec3 pad = helicopter->Position();
    const float turned = rotor->LocalEulerAngles().y;
    Drive("wait 2");
    EXPECT_LT(Distance(helicopter->Position(), pad), 0.01f);
    EXPECT_GT(std::abs(DeltaAngle(turned, rotor->LocalEulerAngles().y)), 5);

    // The flight is an animation, so switching on the animator is what begins it.
    Drive("set Helicopter:Animator.enabled true\nwait 8");
    EXPECT_GT(helicopter->Position().y - pad.y, 30);
    // Heights are left out here, or the climb would count towards the distance.
    EXPECT_GT(Distance(Horizontal(helicopter->Position()), Horizontal(pad)), 50) << "and away over the wall";
}

TEST_F(SetPieces, ARollTurnsTheDroneAndSpinsItsAirframeOnce) {
    Begin(k_JungleDay_Hostages);
    Drive("show Flight\nwait 1\nkey U down\nkey U up\nwait 0.3");
    const Ref<SceneObject> spin = FindObject("Airframe/Spin");
    // Caught in mid-roll, 0.3 s after the key. Two seconds later a full turn reads as 0 again,
    // since DeltaAngle drops whole turns.
    EXPECT_GT(std::abs(DeltaAngle(0, spin->LocalEulerAngles().z)), 30);
    Wait(2);
    EXPECT_LT(std::abs(DeltaAngle(0, spin->LocalEulerAngles().z)), 2);
    // The turn stays on the body while the spin is undone on the airframe: they are separate
    // objects, so the roll does not tilt the flight.
    EXPECT_NEAR(DeltaAngle(0, FindObject("Drone body")->EulerAngles().y), -100, 5);
}

}  // namespace
}  // namespace korvane
