/*
 * Drives the weapon shop through its controls and checks the outcome in the stored preferences, in
 * the controls on offer and in the texts shown. A test seeds the preferences first, then loads the
 * menu and opens the shop, so that the shop starts from those balances and guns. A purchase takes
 * two steps, Buy to ask and Confirm to pay, except in the tutorial, where the first step is
 * enough. Some tests call the shop's operations directly instead of pressing, to show that the
 * rules hold even where no button offers the step.
 */
#include "shop/weapons/ShopManagerNew.h"

#include "platform/core/Random.h"
#include "platform/text/Localisation.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// The menu's shop, driven by its controls.
class WeaponShop : public DriveTest {
protected:
    /// As a player who has the first run behind him.
    void Open(int cash, int medals) {
        Drive("pref firstTimeLoaded 1\npref firstTimeLanguage 1\npref ShopTutorial 1\npref TrainingDone 1");
        Drive(fmt::format("pref TutorialComplete 1\npref StatstotalCash {}\npref StatstotalMedals {}", cash, medals));
        // The load comes after the preferences above, since the menu has to start with them in
        // place.
        Drive("load 'Menu 1'\nwait 0.5\npress Shop\nwait 1.5");
    }
    /// Opens the shop as the first run does, with the starting goods.
    void OpenForTheFirstTime() { Drive("pref firstTimeLanguage 1\nload 'Menu 1'\nwait 0.5\npress Shop\nwait 1.5"); }
    void Press(std::string_view what) { Drive(fmt::format("press '{}'\nwait 0.3", what)); }
    // Only asks: no money moves until Confirm, and with too little money the notice of
    // ShopManagerNew.vanishNotEnough comes up instead.
    void Buy() { Press("ShopManagerNew.ConfirmPurchasePopup"); }
    void Confirm() { Press("ShopManagerNew.Purchase"); }
    // Uses calls rather than presses, so a test need not know which of the three popups is open.
    void CloseThePopups() {
        Drive("call ShopManagerNew.VanishConfirmPurchase\ncall ShopManagerNew.VanishConfirmUpgrade");
        Drive("call ShopManagerNew.vanishNotEnough");
    }
    Json Pref(std::string_view key) { return Value(fmt::format("pref {}", key)); }
};

TEST_F(WeaponShop, BuyingUpgradingAndTheLoadoutOutliveARestart) {
    // The shotgun costs 450 and its first upgrade 90, so the cash runs out exactly at the second
    // payment; the 2 medals go on the armour.
    Open(450 + 90, 2);
    Press("Shotgun");
    Buy();
    Confirm();
    EXPECT_EQ(Pref("StatstotalCash"), 90);
    EXPECT_EQ(Pref("WeaponLevelShotgun"), 1);
    EXPECT_EQ(Pref("primaryWeaponGun"), static_cast<int>(AllGuns::Shotgun));

    Press("Secondary");
    EXPECT_EQ(Pref("secWeaponGun"), static_cast<int>(AllGuns::Shotgun));
    EXPECT_EQ(Pref("primaryWeaponGun"), static_cast<int>(AllGuns::M1911));  // the two swapped places

    Buy();  // an upgrade of the secondary makes it the primary
    Confirm();
    EXPECT_EQ(Pref("StatstotalCash"), 0);
    EXPECT_EQ(Pref("WeaponLevelShotgun"), 2);
    EXPECT_EQ(Pref("primaryWeaponGun"), static_cast<int>(AllGuns::Shotgun));

    Press("Armor");
    Buy();
    Confirm();
    EXPECT_EQ(Pref("StatstotalMedals"), 0);
    EXPECT_EQ(Pref("HasArmor"), 1);

    // The values below are read after a restart, so they must have been saved and not just held by
    // the running shop.
    Quit();
    EXPECT_EQ(Pref("WeaponPurchasedShotgun"), 1);
    EXPECT_EQ(Pref("WeaponLevelShotgun"), 2);
    EXPECT_EQ(Pref("StatstotalCash"), 0);
    EXPECT_EQ(Pref("HasArmor"), 1);
    EXPECT_EQ(Pref("primaryWeaponGun"), static_cast<int>(AllGuns::Shotgun));
}

TEST_F(WeaponShop, TheGunBoughtLastIsTheOneInHand) {
    // The M1911 is recorded as owned, so the player already has a gun that the new one must
    // displace.
    Drive("pref WeaponPurchasedM1911 1\npref WeaponLevelM1911 1");  // from the first visit
    Open(700, 0);
    Press("AK47");
    Buy();
    Confirm();
    // Starting a mission checks the whole way from the purchase to the weapon in the player's
    // hand, not just the stored choice.
    Drive("mission 4\nwait 1");
    EXPECT_EQ(Value("get PlayerWeapons.currentWeapon"), static_cast<int>(AllGuns::AK47));
}

TEST_F(WeaponShop, APurchaseNeverOverdrawsNorPaysForNothing) {
    // The AK47 and the grenades start at their top levels, so the later attempts to raise them
    // must cost nothing.
    Drive("pref WeaponPurchasedAK47 1\npref WeaponLevelAK47 5\npref GrenadeLevel 4");
    Open(140, 0);
    Press("M1911");
    Buy();
    // Three calls in a row stand for repeated confirmation: 140 - 100 for the gun - 40 for the
    // upgrade = 0, and the third call finds nothing to spend.
    Drive("call ShopManagerNew.Purchase\ncall ShopManagerNew.Purchase\ncall ShopManagerNew.Purchase");
    EXPECT_EQ(Pref("StatstotalCash"), 0);  // the price, then one upgrade, then nothing
    EXPECT_EQ(Pref("WeaponLevelM1911"), 2);

    // LoadStats has to follow the change of the preference, because the manager works with totals
    // of its own and would go on with the old balance.
    Drive("pref StatstotalCash 1000\ncall GameStatisticsManager.LoadStats");
    Press("AK47");
    EXPECT_FALSE(Offers("Buy"));
    // The button is gone, so the operations are called directly: the limit must be kept by the
    // purchase itself and not just by hiding the control.
    Drive("call ShopManagerNew.ConfirmPurchasePopup\ncall ShopManagerNew.Purchase");
    CloseThePopups();
    Press("Grenade");
    Drive("call ShopManagerNew.ConfirmGrenadeUpgrade\ncall ShopManagerNew.Purchase");
    CloseThePopups();
    EXPECT_EQ(Pref("StatstotalCash"), 1000);
    EXPECT_EQ(Pref("WeaponLevelAK47"), 5);
    EXPECT_EQ(Pref("GrenadeLevel"), 4);

    Drive("pref StatstotalCash 899\ncall GameStatisticsManager.LoadStats");
    Press("Sniper");
    Buy();
    EXPECT_TRUE(Offers("ShopManagerNew.vanishNotEnough"));
    // The purchase is tried again behind the notice; a refusal has to leave no purchase pending
    // that this call could complete.
    Drive("call ShopManagerNew.Purchase");
    EXPECT_EQ(Pref("StatstotalCash"), 899);
    // Compared with "not 1" rather than with 0, because a preference that was never written does
    // not read as 0.
    EXPECT_NE(Pref("WeaponPurchasedSniper"), 1);

    Drive("key Escape down\nkey Escape up\nwait 1.5");  // the back key closes the notice alone
    EXPECT_FALSE(Offers("ShopManagerNew.vanishNotEnough"));
    EXPECT_TRUE(Offers("Sniper"));
}

TEST_F(WeaponShop, KitIsSoldOneByOneAndRaisedToLevelFour) {
    // The sum of 985 is spent to the last coin: three raises take the grenades from level 1 to 4,
    // and what is left buys a single grenade.
    Open(150 + 300 + 500 + 35, 0);
    Press("Grenade");
    for (int level = 1; level < 4; ++level) {
        Press("ShopManagerNew.ConfirmGrenadeUpgrade");
        Confirm();
    }
    EXPECT_EQ(Pref("GrenadeLevel"), 4);
    // The upgrade control goes at level 4, while buying more grenades stays possible.
    EXPECT_FALSE(Offers("Kit upgrade"));
    Buy();
    Confirm();
    EXPECT_EQ(Pref("Grenades"), 1);
    EXPECT_EQ(Pref("StatstotalCash"), 0);
}

// However often the first visit is cut short, it can be finished, and ends with the same money and guns.
TEST_F(WeaponShop, TheTutorialCanBeInterruptedAnywhere) {
    const std::vector<std::string_view> road = {"M1911", "ShopManagerNew.ConfirmPurchasePopup", "Mp5",
                                                "ShopManagerNew.ConfirmPurchasePopup"};
    // The cuts fall after 0, 1, 2 and 3 steps. Each Quit keeps the preferences, so later visits
    // start on whatever the earlier ones saved.
    for (size_t cut = 0; cut < road.size(); ++cut) {
        OpenForTheFirstTime();
        for (size_t step = 0; step < cut; ++step) Press(road[step]);
        Quit();
    }
    OpenForTheFirstTime();
    Press("Mp5");  // not yet
    // A press out of turn is ignored: the state must not move on until the M1911 is chosen.
    EXPECT_EQ(Value("get ShopManagerNew.tutorialState"), "shop_opened");
    Drive("key Escape down\nkey Escape up\nwait 1.5");
    EXPECT_TRUE(Offers("Mp5"));  // the shop stays open
    // Discards the lines logged so far, so that the count below covers just the four steps of this
    // last visit.
    Logged();
    for (const std::string_view step : road) Press(step);

    const auto steps =
        std::ranges::count_if(Logged(), [](const std::string& line) { return Contains(line, "STEP: "); });
    EXPECT_EQ(steps, 4);                              // the first was reported when the shop opened
    EXPECT_EQ(Drive("idle 1")["scene"], "Tutorial");  // the first visit goes on to the range
    EXPECT_EQ(Pref("ShopTutorial"), 1);
    // The guns are paid for once, however many visits were cut short; a second payment would show
    // here, and a repeated purchase would show as level 2 below.
    EXPECT_EQ(Pref("StatstotalCash"), 350 - 100 - 200);
    EXPECT_EQ(Pref("WeaponLevelM1911"), 1);
    EXPECT_EQ(Pref("WeaponLevelMp5"), 1);
    // Here the second gun goes to the secondary slot, unlike an ordinary purchase, which takes the
    // primary one.
    EXPECT_EQ(Pref("primaryWeaponGun"), static_cast<int>(AllGuns::M1911));
    EXPECT_EQ(Pref("secWeaponGun"), static_cast<int>(AllGuns::Mp5));
}

TEST_F(WeaponShop, AWonSkinIsShownAndCanBeTakenOff) {
    Open(0, 0);
    Press("Mp5");
    EXPECT_TRUE(Offers("Skin video"));
    EXPECT_FALSE(Offers("Skin look"));

    Drive("pref SkinPurchasedMp5 1\npref isCustomSkinnedMp5 1");
    // The preferences are written as a won skin would leave them; this static call then makes the
    // open shop read them again.
    ShopManagerNew::DoOnBuyWeaponSkin();
    EXPECT_FALSE(Offers("Skin video"));
    Press("Default look");
    EXPECT_EQ(Pref("isCustomSkinnedMp5"), 0);
    Press("Skin look");
    EXPECT_EQ(Pref("isCustomSkinnedMp5"), 1);

    Drive("load SplashScene\nwait 0.2");
    // Loading another scene has taken the shop away. There is nothing to compare: the test passes
    // if the call finds no listener and returns.
    ShopManagerNew::DoOnBuyWeaponSkin();  // no shop hears it now
}

TEST_F(WeaponShop, RandomPressesNeverOverdrawAndAlwaysLeaveAWayOut) {
    Open(900, 60);
    // The fixed seed makes a failing walk repeatable. The control is drawn before the choice of
    // the back key, so a change in that order gives another walk.
    RandomStream chance(11);
    for (int step = 0; step < 400; ++step) {
        const Json controls = Drive("controls")["controls"];
        // An empty list would mean that the player is stuck with nothing to press.
        ASSERT_FALSE(controls.empty());
        const Json& control = controls[chance.Range(0, static_cast<int>(controls.size()))];
        if (chance.Range(0, 8) == 0) {
            Drive("key Escape down\nkey Escape up\nwait 0.2");
        } else if (control.value("operation", "") != "GUIManager.ShowMapGui") {
            Try(fmt::format("press '{}'", control["name"].get<std::string>()));
            Drive("wait 0.1");
        }
        ASSERT_GE(Pref("StatstotalCash"), 0);
        ASSERT_GE(Pref("StatstotalMedals"), 0);
        // If the step led out of the shop, the walk goes back in, so that the remaining steps keep
        // testing purchases.
        if (Offers("GUIManager.showWeapons")) Drive("press GUIManager.showWeapons\nwait 1.2");
    }
    EXPECT_LT(Pref("StatstotalCash"), 900);  // it did buy
}

TEST_F(WeaponShop, TheOpenShopFollowsANewLanguage) {
    Open(0, 0);
    // The expected text comes from the translation table and not from a literal, so a reworded
    // translation does not break the test.
    const auto shows = [&](std::string_view term, std::string_view language) {
        return std::ranges::any_of(Drive("texts")["texts"], [&](const Json& text) {
            return text["text"] == Localisation::Translate(term, language);
        });
    };
    Drive("language French");
    EXPECT_TRUE(shows("Primary", "French"));
    EXPECT_TRUE(shows("Secondary", "French"));
    Press("Armor");
    Drive("language German");
    EXPECT_TRUE(shows("Armor", "German"));  // the preview's title and the strip's tiles
    EXPECT_TRUE(shows("Grenade", "German"));
    Drive("language English");
}

TEST_F(WeaponShop, NoTextIsClippedInAnyLanguage) {
    // The three views then differ: the M1911 is not owned, the Mp5 is owned at level 2 with its
    // skin, and the armour is no gun.
    Drive("pref WeaponPurchasedMp5 1\npref WeaponLevelMp5 2\npref SkinPurchasedMp5 1");
    Open(0, 0);
    for (const std::string_view language : kLanguages) {
        Drive(fmt::format("language {}", language));
        for (const std::string_view view : {"M1911", "Mp5", "Armor"}) {
            Press(view);
            Buy();
            const Json texts = Drive("texts")["texts"];
            for (const Json& text : texts) EXPECT_EQ(text["clipped"], false) << language << text;
            CloseThePopups();
        }
    }
}

}  // namespace
}  // namespace korvane
