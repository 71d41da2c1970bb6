/*
 * Checks the player's guns, grenades and goggles by playing them: apart from one pair of plain
 * ballistics sums, a test enters a mission, sends button presses, lets game time pass and reads
 * the state left behind. The fixture supplies the current gun, the player and the clock, and the
 * tests write fields such as `bulletsLeft` directly to reach a rare state quickly. Order matters
 * throughout, because a press only starts a draw, reload or throw, and the result can be read once
 * enough time has passed.
 */
#include "ai/weapons/Gunfire.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Slider.h"
#include "player/RangeTest.h"
#include "player/explosives/GrenadeScript.h"
#include "player/hud/PlayerHud.h"
#include "player/weapons/Ballistics.h"
#include "player/weapons/BulletMark.h"
#include "state/Prefs.h"

namespace korvane {
namespace {

using enum AllGuns;
using PlayerGuns = RangeTest;

// With a first argument of 50 the spread is 0.7 * 30 / 100 = 0.21, at 100 it vanishes, and at 0 it
// must still be a finite number. For damage, 15 acts as a percentage on top of 20: 20 * 1.15 = 23
// at distance 0, fading to the plain 20 at the full distance of 100.
TEST(Ballistics, SpreadGrowsAndDamageFallsWithDistance) {
    EXPECT_EQ(SpreadRadius(100, 30, 100, 0.7f), 0);
    EXPECT_NEAR(SpreadRadius(50, 30, 100, 0.7f), 0.21, 1e-5);
    EXPECT_TRUE(std::isfinite(SpreadRadius(0, 30, 100, 0.7f)));
    EXPECT_FLOAT_EQ(DamageAtDistance(20, 15, 0, 100), 23);
    EXPECT_FLOAT_EQ(DamageAtDistance(20, 15, 100, 100), 20);
}

TEST_F(PlayerGuns, EveryShopGunFiresMarksAimsAndReloads) {
    Enter();
    MoveTo({-6, 0, 4});
    for (const auto& [name, record] : WeaponProperties::GetInstance().weaponsConfiguration) {
        SCOPED_TRACE(NameOf(name));
        Take(name);
        WeaponBehavior& gun = Gun();
        // Counted afresh for each gun, so marks left by an earlier gun cannot satisfy the check
        // after the shot.
        const int marks = FindComponents<BulletMark>().Count();
        Tap("Fire");
        EXPECT_EQ(gun.bulletsLeft, gun.bulletsPerClip - 1);
        EXPECT_GT(FindComponents<BulletMark>().Count(), marks);

        Tap("Aim");
        Pass(1.5f);
        // The camera has to end up on the gun's own Sight object, within 0.002 units, so a gun
        // whose aiming pose is off by more than that fails here under its own name.
        const Vec3 eye = gun.Object().FindDescendant("Sight")->Position();
        EXPECT_LT(Distance(eye, Camera::Main()->Position()), 0.002);
        EXPECT_LT(Camera::Main()->fieldOfView, 65);

        // Reloading lowers the sights and raises them again by itself, with no second press of
        // Aim. One round was fired, so exactly one leaves the reserve: the clip is full again and
        // `ammo` is `maxAmmo - 1`.
        Tap("Reload");
        EXPECT_FALSE(Player().zoomed);
        Pass(gun.reloadTime + 0.1f);
        EXPECT_EQ(gun.bulletsLeft, gun.bulletsPerClip);
        EXPECT_EQ(gun.ammo, gun.maxAmmo - 1);
        EXPECT_TRUE(Player().zoomed);
        for (const auto& mark : FindComponents<BulletMark>()) mark->Object().Destroy();
    }
}

TEST_F(PlayerGuns, AHeldTriggerFiresAsTheGunIsBuilt) {
    Enter();
    const struct {
        AllGuns gun;
        // Ten shots in 0.95 s fit a first shot at once and nine more about a tenth of a second
        // apart. M1911 fires once per press however long it is held, and M4_1 stops after a burst
        // of three.
        int shots;
    } cases[] = {{Mp5, 10}, {M1911, 1}, {M4_1, 3}};
    for (const auto& c : cases) {
        Take(c.gun);
        Hold("Fire", 0.95f);
        EXPECT_EQ(Gun().bulletsPerClip - Gun().bulletsLeft, c.shots) << NameOf(c.gun);
    }
}

TEST_F(PlayerGuns, AnEmptyGunReloadsWhatIsLeftUnlessItIsPutAway) {
    Enter();
    // The reference is kept across the switch, so the later checks read the gun that was put away
    // and not the one in hand.
    WeaponBehavior& gun = Gun();
    gun.bulletsLeft = 0;
    gun.ammo = 7;
    // The empty gun begins to reload without a press. Switching half a second later cancels that,
    // and three seconds in the holster add nothing.
    Pass(0.5f);
    Tap("Switch");
    Pass(3);
    EXPECT_EQ(gun.bulletsLeft, 0);
    // Drawing the gun again starts the reload anew, so the full reload time is waited out. Only 7
    // rounds were in reserve, so the clip gets 7 and the reserve ends at 0, not below.
    Take(Mp5);
    Pass(gun.reloadTime + 0.1f);
    EXPECT_EQ(gun.bulletsLeft, 7);
    EXPECT_EQ(gun.ammo, 0);
}

TEST_F(PlayerGuns, AGunLoadedRoundByRoundCanFireInBetween) {
    Enter();
    Gun().bulletsToReload = 1;
    Gun().reloadTime = 0.5f;
    Gun().bulletsLeft = 0;
    Pass(1.2f);
    // Three rounds in 1.2 s at 0.5 s apiece means that the first does not wait a full interval;
    // otherwise only two would be in.
    EXPECT_EQ(Gun().bulletsLeft, 3);
    Tap("Fire");
    // The shot ends the loading: two more seconds would have added several rounds, yet the count
    // stays at 3 - 1 = 2.
    Pass(2);
    EXPECT_EQ(Gun().bulletsLeft, 2);
}

TEST_F(PlayerGuns, ATapTogglesTheSightsAndAHoldKeepsThemUp) {
    Enter();
    // A press of 0.3 s still counts as a tap and leaves the sights up, while the one of a full
    // second below lowers them on release. The crosshair returns a moment later than the sights go
    // down, hence the further 0.3 s.
    Hold("Aim", 0.3f);
    EXPECT_TRUE(Player().zoomed);
    Tap("Aim");
    EXPECT_FALSE(Player().zoomed);
    Hold("Aim", 1);
    EXPECT_FALSE(Player().zoomed);
    EXPECT_FALSE(Player().crosshairVisibleState);
    Pass(0.3f);
    EXPECT_TRUE(Player().crosshairVisibleState);
}

TEST_F(PlayerGuns, TheScopeFollowsItsSliderAndBarsGrenades) {
    Enter();
    // One grenade is in stock, so when the count is still 1 after the G key, it is the scope that
    // refused the throw and not an empty pocket.
    kGrenades.Set(1);
    Take(Sniper);
    Tap("Aim");
    Pass(1);
    EXPECT_NEAR(Camera::Main()->fieldOfView, 25.5, 0.1);
    Drag(kRightThumb, PlaceOf("Scope Slider"), {0, -200}, 4);
    Drive("key G down\nkey G up\nwait 1.5");
    EXPECT_NEAR(Camera::Main()->fieldOfView, 2, 0.1);
    EXPECT_EQ(kGrenades.Get(), 1);

    Tap("Aim");
    Pass(0.1f);
    EXPECT_FALSE(Player().hud->sniperZoomScope->IsActive());
    EXPECT_TRUE(Player().weaponCamera->IsActive());
}

TEST_F(PlayerGuns, FiguresFollowTheUpgradeLevelAndTheMission) {
    Game();
    // Copied, so the expected figures do not depend on what entering a mission does to the
    // configuration.
    const auto record = *WeaponProperties::GetInstance().GetWeaponProperties(Mp5);
    kWeaponLevel(Mp5).Set(1);
    Enter(k_JungleDay_Endless, 0.1f);
    EXPECT_EQ(Gun().damage, record.DMGi);
    EXPECT_EQ(Gun().ammo, 9999);

    // The stored level runs one ahead of the number of upgrades: level 1 gives the starting
    // damage, and with `maxUpgrades` at 5, level 6 would give `MagazineAt(5)`. The level is set
    // before Enter so that the mission starts with it.
    kWeaponLevel(Mp5).Set(record.maxUpgrades + 1);
    Enter(k_Tutorial, 0.1f);
    EXPECT_EQ(Gun().bulletsLeft, record.MagazineAt(record.maxUpgrades));
    EXPECT_EQ(Gun().range, 999);
    EXPECT_EQ(Weapons().WeaponOf(Knife).damage, 2499);
}

TEST_F(PlayerGuns, EachMissionStartsWithItsWeaponAndSwitchesOnFromThere) {
    const struct {
        AllMissions mission;
        // The first entry is the weapon in hand at the start and each later one follows a press of
        // Switch. A list that ends as it began shows the cycle closing; two equal entries show a
        // mission in which Switch changes nothing.
        std::vector<AllGuns> cycle;
    } cases[] = {
        {k_JungleDay_Easy, {Mp5, M1911, Knife, Mp5}},   {k_TunnelBombs, {Knife, Mp5}},
        {k_JungleNight_First, {Knife, Knife}},          {k_SeaPortNight_Flares, {Sniper_2, Sniper_2}},
        {k_JungleNight_Getaway, {AK47_2, AK47_2}},      {k_Office2, {Unarmed, Mp5}},
        {k_JungleNightStealth_Legendary, {Knife, Mp5}}, {k_Prison1, {Mp5, M1911, Knife, Mp5}},
        {k_JungleDay_Hostages, {Knife, Mp5}},
    };
    for (const auto& c : cases) {
        Enter(c.mission);
        EXPECT_EQ(Camera::Main()->nightVision, c.mission == k_JungleNightStealth_Legendary);
        const Ref<PlayerHud> hud = PlayerHud::Find();
        for (const AllGuns expected : c.cycle) {
            EXPECT_EQ(Drawn(), expected) << NameOf(c.mission);
            const bool knifeShown = hud->action->picture == hud->knifeImg;
            EXPECT_EQ(knifeShown, expected == Knife || expected == Unarmed)
                << "the fire button over " << NameOf(expected);
            Tap("Switch");
            // The next pass reads the drawn weapon, so the switch has to be over by then.
            Pass(kSwitchSeconds);
        }
    }
}

TEST_F(PlayerGuns, AGrenadeFliesAheadAndTheGunComesBack) {
    Enter();
    kGrenades.Set(1);
    Tap("Grenade");
    Pass(1);
    // Held from here so that `broken` and the landing place can be read after the throw has run
    // its course.
    const Ref<GrenadeScript> grenade = FindComponent<GrenadeScript>();
    ASSERT_TRUE(grenade);
    EXPECT_EQ(kGrenades.Get(), 0);
    Pass(3);
    EXPECT_EQ(Drawn(), Mp5);
    EXPECT_TRUE(grenade->broken);
    EXPECT_NEAR(grenade->Position().z, 17, 5);
    EXPECT_EQ(Player().hitPoints, Player().maximumHitPoints);

    Tap("Grenade");
    Pass(3);
    // The stock is empty, so the tap makes no new grenade. The search would also find the first
    // one, so that must be gone by now too.
    EXPECT_FALSE(FindComponent<GrenadeScript>());
}

TEST_F(PlayerGuns, GogglesGoOnAndOffAtNight) {
    Enter(k_CompoundNight_Documents);
    for (const bool on : {true, false}) {
        Tap("Night Vision");
        Pass(2.5f);
        EXPECT_EQ(Camera::Main()->nightVision, on);
        // The gun has to be back in hand after the goggles go on and again after they come off.
        EXPECT_EQ(Drawn(), Mp5);
    }
}

TEST_F(PlayerGuns, TheDarkTunnelKillsWhoeverLeavesTheGogglesOff) {
    const struct {
        float gogglesAt;
        float lamps;
        bool unhurt;
    } cases[] = {{3, 1, true}, {8, 0, true}, {20, 0, false}};
    for (const auto& c : cases) {
        // Every case is judged 17 s into the mission: 3 + 14, 8 + 9, or a straight 17 without
        // goggles, where 20 only means later than the check. Goggles at 3 s leave the lamps lit;
        // at 8 s the lamps are out, but the player is still unhurt.
        Enter(k_TunnelDark, std::min(c.gogglesAt, 17.f));
        if (c.unhurt) {
            Tap("Night Vision");
            Pass(17 - c.gogglesAt);
        }
        EXPECT_EQ(Atmosphere::Current()->bakedLight, c.lamps) << c.gogglesAt;
        EXPECT_EQ(Player().hitPoints == Player().maximumHitPoints, c.unhurt) << c.gogglesAt;
    }
}

}  // namespace
}  // namespace korvane
