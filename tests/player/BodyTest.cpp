/*
 * Checks how the player's health, armour, last chance, danger lights and pickups behave in a
 * running scene. A typical test loads the range with Enter, sets state straight on the objects
 * Player() and Gun() find, lets game time run with Pass, then reads the result. Armour stock,
 * grenades and cash live in shared preferences and statistics, so the tests set the amounts they
 * depend on before acting. Timed rules are bracketed by one check just before the expected moment
 * and another after it.
 */
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "player/RangeTest.h"
#include "player/body/HealthText.h"
#include "player/hud/EdgeIndicators.h"
#include "player/pickups/HealthPickup.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

using PlayerBody = RangeTest;
using Pickups = RangeTest;

TEST_F(PlayerBody, ArmourAbsorbsBeforeHealth) {
    Enter();
    // Armour of 50 against a hit of 51 passes 1 on to health. With half a point of armour, a hit
    // of 10 still costs a whole 10 health, not 9.5.
    const struct {
        float armour, hit, armourLeft, healthLeft;
    } cases[] = {{50, 20, 30, 100}, {50, 50, 0, 100}, {50, 51, 0, 99}, {0.5f, 10, 0, 90}};
    for (const auto& c : cases) {
        Player().hitPoints = 100;
        Player().isArmor = 1;
        Player().ArmorProgress = c.armour;
        Player().ApplyDamage(c.hit, false);
        EXPECT_EQ(Player().ArmorProgress, c.armourLeft);
        EXPECT_EQ(Player().hitPoints, c.healthLeft);
    }
    // The last row left armour at 0 and health at 90, so a hit that still counted would show as
    // 80.
    kPlayerDamage.Set(0);
    Player().ApplyDamage(10, false);
    EXPECT_EQ(Player().hitPoints, 90);
}

TEST_F(PlayerBody, ArmourComesFromStockThenCashAndCarriesOver) {
    Enter();
    const int price = WeaponProperties::GetInstance().GetArmorProperties(1)->price;
    const auto statistics = GameStatisticsManager::Instance();
    statistics->totalCash = price;
    kHasArmor.Set(1);
    Player().UpdateArmorPricing();
    const float full = Player().ArmorHitPoints;
    const struct {
        int cash;
        // The first press uses the armour in stock and leaves the cash alone, the second spends
        // the whole price, and the third finds neither, so the 10 lost in between stays lost.
        float armour;
    } presses[] = {{price, full}, {0, full}, {0, full - 10}};
    for (const auto& after : presses) {
        Tap("Armour");
        EXPECT_EQ(statistics->totalCash, after.cash);
        EXPECT_EQ(Player().ArmorProgress, after.armour);
        Player().ApplyDamage(10, false);
    }
    Pass(0.1f);
    Enter();
    // Hits after the second and third presses, with no refill between them, leave full - 20, and
    // this survives loading the scene again.
    EXPECT_EQ(Player().ArmorProgress, full - 20);

    // A hit of full is 20 more than the armour left, so it is sure to use the armour up.
    Player().ApplyDamage(full, false);
    EXPECT_TRUE(Player().hud->armorHUDAdButton->IsActive());
}

TEST_F(PlayerBody, RegeneratesOnlyAfterAQuietSpell) {
    Enter();
    const float full = Player().maximumHitPoints;
    // The second hit must restart the wait: 12 seconds after the first hit, and 6 after the
    // second, nothing has come back. 10.25 is exact in binary, which lets the loss of 20.5 be
    // compared for equality.
    for (int i = 0; i < 2; ++i) {
        Player().ApplyDamage(10.25f, false);
        Pass(6);
    }
    EXPECT_EQ(Player().hitPoints, full - 20.5f);
    EXPECT_EQ(static_cast<int>(FindComponent<HealthText>()->healthGui) % 2, 0);
    // This makes 11 seconds since the last hit, so the quiet spell ends somewhere between 6 and 11
    // seconds.
    Pass(5);
    EXPECT_EQ(Player().hitPoints, full);
}

TEST_F(PlayerBody, AMissionOutsideTheCatalogueGivesTheDefaultHealth) {
    Enter(k_None, 0.1f);
    EXPECT_EQ(Player().hitPoints, 100);
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("not in the catalogue")));
}

TEST_F(PlayerBody, ALethalHitOffersOneLastChanceAndDecliningItKills) {
    // Enter would load test/Range, but the offer needs the mission's screen, so its steps are
    // spelled out here with the mission set before the load.
    Game();
    GameState::GetInstance().currentMission = k_None;
    Drive("load test/RangeInMission\nset GameController.enemiesShouldDie 1");
    Drive("wait 0.5\npress ObjectiveCollector.switchOff\nwait 2.2");
    // This leaves 3 health, so the next hit of 5 would kill; the last chance sets health to 10
    // instead.
    Player().ApplyDamage(Player().hitPoints - 3, false);
    Player().ApplyDamage(5, false);
    EXPECT_EQ(Player().hitPoints, 10);

    const Vec3 place = Player().Position();
    // Walking and firing keys are held down while the offer is open, and neither may move the
    // player or spend a round.
    Drive("key W down\nkey Return down\nwait 9");
    EXPECT_EQ(Player().Position(), place);
    EXPECT_EQ(Gun().bulletsLeft, Gun().bulletsPerClip);

    Drive("press GUIManagerInGame.SkipFullHealthAdPanel\nwait 0.7");
    // Healing must not revive a player who has declined. The mission's state turns to FAILED only
    // after a further moment in slow motion.
    Player().HealPlayer(1000);
    EXPECT_FALSE(Player().IsAlive());
    EXPECT_EQ(Time::Scale(), 0.1f);
    EXPECT_EQ(Value("get GUIManagerInGame.stateGame"), "GAME");
    Pass(0.4f);
    EXPECT_EQ(Value("get GUIManagerInGame.stateGame"), "FAILED");
    EXPECT_TRUE(FindObject("Dropped gun"));
    EXPECT_LT(Camera::Main()->Position().y, 1.2);
}

TEST_F(PlayerBody, TheSectorFacingADangerLightsForAWhile) {
    Enter();
    CanvasBloodEffects& hits = *CanvasBloodEffects::Instance();
    const struct {
        Vec3 shooter;
        int sector;
    } cases[] = {{{1, 9, 20}, 0}, {{-1, 0, 20}, 11}, {{20, 0, -1}, 3}, {{-1, 0, -20}, 6}};
    for (const auto& c : cases) {
        hits.PointAt(c.shooter);
        // The light is still on after 1.9 seconds and gone by 2.1.
        Pass(1.9f);
        EXPECT_TRUE(hits.fireIndicators[c.sector]->IsActive()) << c.sector;
        Pass(0.2f);
        EXPECT_FALSE(hits.IsAnyLit());
    }
}

TEST_F(Pickups, AMedicBoxWaitsUntilItIsNeeded) {
    Enter();
    for (const float missing : {0.f, 10.f}) {
        Player().hitPoints -= missing;
        // With the last hit set infinitely late the quiet spell cannot pass, so health can't
        // regenerate and only the box can fill it.
        Player().timeLastDamaged = kInfinity;
        MoveTo({3, 0, 1});
        PushStick({0, 0.8f});
        Pass(1.5f);
        ReleaseStick();
        EXPECT_EQ(Player().hitPoints, Player().maximumHitPoints);
        // The box stays when nothing was missing and is gone once it has healed the 10.
        EXPECT_EQ(bool(FindObject("Medic box")), missing == 0);
    }
}

TEST_F(Pickups, TheUseRayTakesAnItemInReachOnceAPress) {
    Enter();
    SceneObject& item = SceneObject::Create("Item");
    item.SetTag(std::string(Tags::kUsable));
    item.Add<BoxCollider>();
    // The item has to outlast its first use, because the third row uses it again.
    item.Add<HealthPickup>().removeOnUse = false;
    // At 3 metres the ray falls short and health stays at 10. At 1.5 metres a press adds 25;
    // holding it for half a second must not add 25 more, and letting go makes the next press
    // count.
    for (const auto& [distance, health] : {std::pair(3.f, 10.f), {1.5f, 35.f}, {1.5f, 35.f}}) {
        Player().ApplyDamage(Player().hitPoints - 10, false);
        item.SetPosition({0, 1.7f, distance});
        Drive("set InputControl.useHold true\nwait 0.5\nset InputControl.useHold false\nwait 0.1");
        EXPECT_EQ(Player().hitPoints, health);
    }
}

TEST_F(Pickups, ACrateServesAgainAndAPowerUpOnce) {
    Enter();
    const int clip = Gun().bulletsPerClip;
    const struct {
        Vec3 pickup;
        // The crate adds 40 to the reserve on both visits and tops grenades up to 3, but never
        // takes away from the 5 already held. The power-up adds one clip, and a second visit adds
        // nothing.
        int grenadesBefore, magazineBefore, reserve, grenades;
    } visits[] = {{{5, 0, -6}, 1, 3, 40, 3},
                  {{5, 0, -6}, 5, 3, 80, 5},
                  {{-3, 0, -6}, 0, clip, 80 + clip, 0},
                  {{-3, 0, -6}, 0, clip, 80 + clip, 0}};
    Gun().ammo = 0;
    for (const auto& visit : visits) {
        kGrenades.Set(visit.grenadesBefore);
        Gun().bulletsLeft = visit.magazineBefore;
        // Stepping back to the origin ends the contact, so that the next row is a new visit to the
        // same spot.
        for (const Vec3 place : {visit.pickup, kZero}) {
            MoveTo(place);
            Pass(0.1f);
        }
        EXPECT_EQ(Gun().bulletsLeft, clip);
        EXPECT_EQ(Gun().ammo, visit.reserve);
        EXPECT_EQ(kGrenades.Get(), visit.grenades);
    }
}

TEST_F(Pickups, TheJungleNightHandsOutItsGunsAndEndsWithTheRifle) {
    Enter(k_JungleNight_First);
    MoveTo({5, 0, -6});
    Pass(kSwitchSeconds);
    EXPECT_EQ(Drawn(), AllGuns::Mp5);
    EXPECT_TRUE(GameState::GetInstance().shouldAllowWeaponSwitch);

    MoveTo({-8, 0, -6});
    Pass(kSwitchSeconds);
    EXPECT_EQ(Drawn(), AllGuns::Sniper_2);
    EXPECT_TRUE(GameState::GetInstance().shouldFinishLevel);
}

}  // namespace
}  // namespace korvane
