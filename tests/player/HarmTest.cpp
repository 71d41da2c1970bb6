/*
 * Checks the harm done by the player's weapons and by explosives, and how shots are counted. Dummy
 * sets up a target whose lost health measures the damage, while Place spawns an explosive from its
 * template. Tests put these at fixed places in front of or behind the player, act through the
 * controls or set the blast off directly, then compare health after a known time.
 */
#include "ai/damage/CharacterDamage.h"
#include "platform/physics/Collider.h"
#include "player/RangeTest.h"
#include "player/explosives/GrenadeScript.h"
#include "player/hud/EdgeIndicators.h"
#include "state/Layers.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

// It must outlast the heaviest case, C4 at 150 steps of 4500, or 675000. At this size a float
// still resolves sixteenths, fine enough for a single bullet.
constexpr float kDummyHealth = 1e6;

class PlayerHarm : public RangeTest {
protected:
    /// An enemy of two boxes that takes damage and never falls.
    static CharacterDamage& Dummy(Vec3 feet) {
        SceneObject& object = SceneObject::Create("Dummy");
        object.SetPosition(feet);
        object.SetLayer(Layers::kEnemies);
        object.SetTag("Flesh");
        // Both boxes belong to one object with one CharacterDamage, so strikes on either are drawn
        // from the same health.
        for (const float height : {0.6f, 1.6f}) {
            object.Add<BoxCollider>([&](BoxCollider& box) { box.center.y = height; });
        }
        return object.Add<CharacterDamage>([](CharacterDamage& health) { health.hitPoints = kDummyHealth; });
    }

    static GrenadeScript& Place(const std::string& kind, Vec3 position) {
        return *Spawn(Template("explosives/" + kind), position).Get<GrenadeScript>();
    }
};

TEST_F(PlayerHarm, AShotCountsOnceHoweverManyOfItsProjectilesHit) {
    Enter();
    // The dummy stands right in front of the gun, so automatic fire would add shots to the one
    // that is tapped.
    kAutoFire.Set(0);
    const auto statistics = GameStatisticsManager::Instance();
    CharacterDamage& dummy = Dummy({0, 0, 1.4f});
    const struct {
        AllGuns weapon;
        int strikes;
    } cases[] = {{AllGuns::Mp5, 1}, {AllGuns::Shotgun, 6}, {AllGuns::Knife, 4}};
    for (const auto& c : cases) {
        Take(c.weapon);
        statistics->ResetCurrentLevelPoints();
        dummy.hitPoints = kDummyHealth;
        Tap("Fire");
        Pass(0.5f);
        // damageX is a percentage on top of the base damage and does not apply to melee weapons.
        const float each = Gun().damage * (Gun().IsMelee() ? 1 : 1 + Gun().damageX / 100);
        EXPECT_NEAR(kDummyHealth - dummy.hitPoints, each * c.strikes, 0.5) << NameOf(c.weapon);
        EXPECT_EQ(statistics->shotsFiredCurrentLevel, 1);
        EXPECT_EQ(statistics->shotsHitEnemyCurrentLevel, 1);
    }
}

TEST_F(PlayerHarm, AutoFireShootsByItselfButNeverWithASniperRifle) {
    Enter();
    kAutoFire.Set(0);
    Dummy({0, 0, 10});
    const struct {
        AllGuns gun;
        int setting;
        bool fires;
    } cases[] = {{AllGuns::Mp5, 0, false}, {AllGuns::Sniper, 1, false}, {AllGuns::M1911, 1, true}};
    for (const auto& c : cases) {
        Take(c.gun);
        // The setting goes on only after the gun is drawn and off again at once, so that no rounds
        // are spent during the switch. More than one round gone in 0.6 seconds means the gun kept
        // firing by itself.
        kAutoFire.Set(c.setting);
        Pass(0.6f);
        kAutoFire.Set(0);
        EXPECT_EQ(Gun().bulletsPerClip - Gun().bulletsLeft > 1, c.fires) << NameOf(c.gun);
    }
}

TEST_F(PlayerHarm, ABlastHurtsThePlayerOnceAndEnemiesInEveryStep) {
    const struct {
        std::string kind;
        float playerShare, eachStep;
    } cases[] = {{"C4", 0.25f, 4500}, {"LandMine", 0.25f, 150}, {"Rocket", 0.5f, 1000}, {"CarBlast", 0, 0}};
    for (const auto& c : cases) {
        // Loading the scene afresh for each row gives full health and clears away the last dummy.
        // No controls are used, so a short wait is enough.
        Enter(k_JungleDay_Easy, 0.2f);
        const Vec3 spot = Player().Position() + kForward * 4.f;
        CharacterDamage& dummy = Dummy({1, 0, 4});
        const Ref<GrenadeScript> blast = Place(c.kind, spot);
        blast->ExplodeBazooka();
        Pass(3.2f);
        EXPECT_NEAR(Player().hitPoints / Player().maximumHitPoints, 1 - c.playerShare, 0.01) << c.kind;
        // Enemies are hurt in 150 steps, give or take one: a rocket takes about 150000. The player
        // loses a share of full health once, a quarter for C4.
        EXPECT_NEAR(kDummyHealth - dummy.hitPoints, 150 * c.eachStep, c.eachStep) << c.kind;
        // The Ref turns false once its object is destroyed, which here happens to all but the
        // CarBlast.
        EXPECT_EQ(bool(blast), c.kind == "CarBlast");
    }
}

TEST_F(PlayerHarm, AnEnemyGrenadeIsPointedOutAndBurnsItsFuseFromTheFirstBounce) {
    Enter();
    // Behind the player and slightly to the left is about 183 degrees clockwise from ahead, which
    // is sector 6.
    const Ref<GrenadeScript> grenade = Place("EnemyGrenade", {-0.5f, 5, -9});
    Pass(0.8f);
    EXPECT_FALSE(grenade->isTrigger);
    EXPECT_TRUE(CanvasGrenadeEffects::Instance()->fireIndicators[6]->IsActive());
    // The distance is taken from the grenade itself, so it doesn't matter how far it has fallen:
    // at 4 metres, 100 becomes 25.
    EXPECT_NEAR(grenade->DamageToSoldier(100, grenade->Position() + kRight * 4.f), 25, 0.01);
    // The checks fall 4.8 and 5.4 seconds after the grenade is placed, and it bursts between them.
    Pass(4);
    EXPECT_FALSE(grenade->broken);
    Pass(0.6f);
    EXPECT_TRUE(grenade->broken);
    EXPECT_FALSE(CanvasGrenadeEffects::Instance()->IsAnyLit());
}

}  // namespace
}  // namespace korvane
