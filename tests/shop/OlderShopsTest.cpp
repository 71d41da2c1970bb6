/*
 * Works two older shops by pressing their buttons: a carousel with a guided tutorial, and a
 * loadout list with separate slots and a stats panel. Both use the same stored medals, owned guns,
 * equipped slots and armour level, so the tests read the outcome from the preferences and from
 * what is drawn. A purchase usually takes several presses: choose, buy and, for guns, confirm. The
 * tests also set balances or call methods directly to reach states that presses alone would not
 * give.
 */
#include "shop/legacy/ShopManager.h"

#include "frontend/menu/GUIManager.h"
#include "shop/legacy/ClickCheck.h"

#include "platform/scene/Scenes.h"
#include "state/GameState.h"
#include "state/Identifiers.h"
#include "support/DriveTest.h"

namespace korvane {
namespace {

/// The two older shops, each in its scene, worked by presses.
class OlderShops : public DriveTest {
protected:
    // The balance is stored before the scene loads so that the shop opens with it. Flags for the
    // tutorial are left alone; a test that needs them sets them before calling this.
    void Open(std::string_view scene, int medals) {
        Drive("pref firstTimeLoaded 1\npref firstTimeLanguage 1");
        Drive(fmt::format("pref StatstotalMedals {}\nload {}\nwait 0.3", medals, scene));
    }
    void Press(std::string_view what, int times = 1) {
        // The quotes keep a label with spaces, such as Buy 80, in one piece, and the wait lets one
        // press take effect before the next.
        for (int i = 0; i < times; ++i) Drive(fmt::format("press '{}'\nwait 0.4", what));
    }
    int Pref(std::string_view key) {
        const Json value = Value(fmt::format("pref {}", key));
        return value.is_null() ? 0 : value.get<int>();
    }
    /// The direct children of an object, in drawing order, less those hidden.
    std::vector<std::string> Drawn(std::string_view parent) {
        std::vector<std::string> names;
        const Json listed = Drive(fmt::format("objects {}/", parent));
        for (const Json& object : listed["objects"]) {
            const std::string path = object["path"];
            // Cuts off the parent's path and the slash. Under Shop/Guide, the path
            // Shop/Guide/Training/Icon becomes Training/Icon, and the slash left in it marks a
            // deeper object, which is dropped. An object listed without an active flag counts as
            // shown.
            const std::string name = path.substr(parent.size() + 1);
            if (name.find('/') == std::string::npos && object.value("active", true)) names.push_back(name);
        }
        return names;
    }
    bool Shows(std::string_view text) {
        const Json texts = Drive("texts")["texts"];
        // Searches each entry's JSON text, so part of a label is enough, but a text with quotes or
        // line breaks would have to be given in its escaped form.
        return std::ranges::any_of(texts,
                                   [&](const Json& shown) { return shown.dump().find(text) != std::string::npos; });
    }
};

TEST(CarouselScale, EnlargesOnlyNearTheMiddle) {
    struct Case {
        float x, scale;
    };
    // On a screen 1280 wide the middle is 640, where the scale is 1.5. It falls to 1 at 0.66 of a
    // third of the width, 281.6 away, and stays there further out, also off the screen. At 200
    // away it lies in between.
    for (const Case& c : {Case{640, 1.5f}, Case{640 + 0.66f * 1280 / 3, 1}, Case{100, 1}, Case{-400, 1}}) {
        EXPECT_FLOAT_EQ(CarouselScale(c.x, 1280), c.scale) << c.x;
    }
    EXPECT_GT(CarouselScale(640 + 200, 1280), 1);
    EXPECT_LT(CarouselScale(640 + 200, 1280), 1.5f);
}

TEST_F(OlderShops, CarouselTilesOnTheirOwnObjectsGrowTowardsTheMiddle) {
    Drive("load test/CarouselTiles\nwait 0.2");
    // Finds the tile by its path on each call, so every check reads the scale as it is now.
    const auto scale = [](std::string_view tile) { return FindObject(fmt::format("Strip/{}", tile))->LocalScale(); };
    EXPECT_FLOAT_EQ(scale("Middle").x, 1.5f);
    EXPECT_FLOAT_EQ(scale("Middle").y, 1.5f);
    EXPECT_GT(scale("Near").x, 1.1f);
    EXPECT_LT(scale("Near").x, 1.5f);
    EXPECT_FLOAT_EQ(scale("Edge").x, 1);
    // The growth is of the recorded scale, not of the last frame's.
    Drive("wait 0.2");
    // Growing from the last frame's scale would already give 1.5 * 1.5 = 2.25 after one more
    // frame.
    EXPECT_FLOAT_EQ(scale("Middle").x, 1.5f);
}

TEST_F(OlderShops, TheCarouselMovesSellsAGunAndEquipsItInEitherSlot) {
    Open("OlderShop", 200);
    EXPECT_FALSE(Offers("<"));
    EXPECT_FALSE(Offers("Buy 120"));  // M4 is off the screen until the strip moves
    Press(">", 2);
    // Two steps lead to index 3, so the strip starts at 1 and not at the first tile. That is also
    // why a step back is possible only after moving.
    EXPECT_EQ(Value("get ShopManager.gunIndex"), 3);
    EXPECT_TRUE(Offers("<"));
    Press("<");

    Press("Buy 80");
    EXPECT_TRUE(Shows("Are you sure you want to purchase this Item?"));
    Press("Yes");
    EXPECT_EQ(Pref("StatstotalMedals"), 120);
    EXPECT_EQ(Pref("weapon2"), 1);
    // A gun bought here goes straight into the slot being chosen, here the primary one.
    EXPECT_EQ(Pref("primaryWeaponGun"), static_cast<int>(AllGuns::AK47));
    EXPECT_FALSE(Offers("Buy 80"));
    // Reads, for one tile, whether its price, its equipped mark and its equip button are shown, as
    // 1 or 0. The values are fetched on each call, so the same tile can be compared before and
    // after a slot change.
    const auto marks = [&](int tile) {
        return std::tuple{Value("get ShopManager.priceGroup")[tile].get<int>(),
                          Value("get ShopManager.equippedMark")[tile].get<int>(),
                          Value("get ShopManager.equipButton")[tile].get<int>()};
    };
    EXPECT_EQ(marks(2), std::tuple(0, 1, 0)) << "owned and in the slot being chosen";
    EXPECT_EQ(marks(5), std::tuple(1, 0, 0)) << "not owned";

    // The primary gun moves to the secondary slot, and the primary takes the old secondary.
    Press("Secondary: M1911");
    EXPECT_EQ(marks(2), std::tuple(0, 0, 1)) << "owned, and may be equipped in the other slot";
    Press("Equip");
    EXPECT_EQ(Pref("secWeaponGun"), static_cast<int>(AllGuns::AK47));
    EXPECT_EQ(Pref("primaryWeaponGun"), static_cast<int>(AllGuns::M1911));
    // Each slot is stored twice: the Gun preferences hold the gun's enum value, the others its
    // tile number, 2 for AK47 and 0 for M1911.
    EXPECT_EQ(Pref("secWeapon"), 2);
    EXPECT_EQ(Pref("primaryWeapon"), 0);
}

TEST_F(OlderShops, TheCarouselArmourTakesTwoUpgradesAndNoMore) {
    Open("OlderShop", 200);
    // More steps than the strip needs, so it ends at the armour, the last tile, where the button
    // onwards is gone.
    Press(">", 10);
    EXPECT_FALSE(Offers(">"));
    Press("Upgrade 60");
    EXPECT_TRUE(Shows("Are you sure you want to Upgrade the Armor?"));
    Press("Yes");
    Press("Upgrade 120");
    Press("Yes");
    EXPECT_EQ(Pref("ArmorUpgrade"), 2);
    // 200 - 60 - 120 = 20. The balance also shows that each step was paid once, at its own price.
    EXPECT_EQ(Pref("StatstotalMedals"), 20);
    EXPECT_TRUE(Shows("Upgraded"));
    EXPECT_EQ(Value("get ShopManager.armorUp1"), false);
    EXPECT_EQ(Value("get ShopManager.armorUp3"), true);

    // Equipping the armour tile opens the question again; confirming it pays for nothing.
    Drive("call ShopManager.EquipGun 12\ncall ShopManager.ConfirmPurchase");
    EXPECT_EQ(Pref("StatstotalMedals"), 20);
    EXPECT_EQ(Pref("ArmorUpgrade"), 2);
}

TEST_F(OlderShops, TheCarouselConfirmationNeverOverdraws) {
    Open("OlderShop", 50);
    Press("Buy 80");
    // With 50 medals the refusal comes at the Buy button, before any question is asked.
    EXPECT_TRUE(Shows("Not enough medals"));
    Press("OK");

    Drive("set GameStatisticsManager.totalMedals 100");
    Press("Buy 80");
    Drive("set GameStatisticsManager.totalMedals 30");  // spent elsewhere while the question was open
    // The balance was enough when the question opened, 100 against 80, but is 30 now. The price
    // therefore has to be compared again on confirming, or the balance would drop to -50.
    Press("Yes");
    EXPECT_TRUE(Shows("Not enough medals"));
    EXPECT_EQ(Value("get GameStatisticsManager.totalMedals"), 30);
    EXPECT_EQ(Pref("weapon2"), 0);
}

TEST_F(OlderShops, TheOlderTutorialFollowsTheFirstTwoGuns) {
    using Order = std::vector<std::string>;
    // Set before opening, because the guide chooses its first step as the scene loads.
    Drive("pref ShopTut 0\npref TrainingDone 0");
    Open("OlderShop", 100);
    // Only what is drawn above the guide's fade is lit: first the training.
    EXPECT_EQ(Value("get MenuTutorialManager.tutorialEvent"), 2);
    // Names after Fade are drawn over it and so are lit: here Training and Next, and among the
    // guns only Primary. The order in these lists is therefore what is tested, not just the names.
    EXPECT_EQ(Drawn("Shop/Guide"), (Order{"Ground", "Map", "Shop", "Fade", "Training", "Next"}));
    EXPECT_EQ(Drawn("Shop/Guns"), (Order{"Ground", "Secondary", "Fade", "Primary"}));
    Press("Buy 10");
    Press("Yes");
    // One gun is not enough to move on; the step changes with the second purchase. Together they
    // cost 10 + 40, which leaves 50 of the 100 medals.
    EXPECT_EQ(Value("get MenuTutorialManager.tutorialEvent"), 2);
    Press("Buy 40");
    Press("Yes");
    EXPECT_EQ(Value("get MenuTutorialManager.tutorialEvent"), 3);
    // Fade is missing from the list because it is hidden at this step, while among the guns the
    // light moves from Primary to Secondary.
    EXPECT_EQ(Drawn("Shop/Guide"), (Order{"Ground", "Shop", "Map", "Training", "Next"}));
    EXPECT_EQ(Drawn("Shop/Guns"), (Order{"Ground", "Primary", "Fade", "Secondary"}));
    EXPECT_EQ(Drawn("Shop/Guide/Training"), (Order{"Icon", "Caption", "Pointer"}));  // pointing the way out
    EXPECT_EQ(Pref("StatstotalMedals"), 50);
    // The key is held for a tenth of a second, so the game sees it down for some frames before it
    // is released.
    Drive("key P down\nwait 0.1\nkey P up\nwait 0.1");
    EXPECT_EQ(Value("get MenuTutorialManager.tutorialEvent"), 4);
    EXPECT_EQ(Drawn("Shop/Guide"), (Order{"Ground", "Training", "Map", "Shop", "Next"}));

    Drive("call MenuTutorialManager.RunTutorial\nwait 0.3");
    EXPECT_EQ(Scenes::CurrentName(), "Tutorial");
    EXPECT_TRUE(GameState::GetInstance().isInTutorial);
}

// Without the shop's flag the guide only lights the shop; with it, it picks up where the player is.
TEST_F(OlderShops, TheOlderTutorialPicksUpWhereThePlayerIs) {
    using Order = std::vector<std::string>;
    Open("OlderShop", 0);
    EXPECT_EQ(Drawn("Shop/Guide"), (Order{"Ground", "Map", "Training", "Fade", "Shop"}));
    EXPECT_EQ(Drawn("Shop/Guns"), (Order{"Ground", "Fade"}));

    // The scene is loaded again after each change of the flags, since the guide picks its step on
    // loading. With the training done but the tutorial not complete, Map and Next are lit; once it
    // is complete, there is no fade at all.
    Drive("pref ShopTut 1\npref TrainingDone 1\npref TutorialComplete 0\nload OlderShop\nwait 0.3");
    EXPECT_EQ(Drawn("Shop/Guide"), (Order{"Ground", "Shop", "Training", "Fade", "Map", "Next"}));
    Drive("pref TutorialComplete 1\nload OlderShop\nwait 0.3");
    EXPECT_EQ(Drawn("Shop/Guide"), (Order{"Ground", "Map", "Shop", "Training", "Next"}));
    EXPECT_EQ(Drawn("Shop/Guns"), (Order{"Ground", "Secondary", "Primary"}));
}

TEST_F(OlderShops, TheLoadoutShopBuysEquipsAndUpgrades) {
    Open("OlderLoadout", 300);
    Press("AK-47");
    Press("Buy 80");
    Press("Yes");
    EXPECT_EQ(Pref("StatstotalMedals"), 220);
    EXPECT_EQ(Pref("weapon2"), 1);

    Press("Primary");
    EXPECT_EQ(Pref("primaryWeaponGun"), static_cast<int>(AllGuns::AK47));
    Press("Secondary");
    // Choosing the second slot for a gun already in the first swaps the two, so the M1911 moves
    // over and the AK-47 does not fill both.
    EXPECT_EQ(Pref("secWeaponGun"), static_cast<int>(AllGuns::AK47));
    EXPECT_EQ(Pref("primaryWeaponGun"), static_cast<int>(AllGuns::M1911));

    EXPECT_EQ(Value("get ClickCheck.StatsPanel"), true);
    // Choosing the armour replaces the gun's figures with its own; the two panels are never shown
    // together here.
    Press("Armor");
    EXPECT_EQ(Value("get ClickCheck.StatsArmor"), true);
    EXPECT_EQ(Value("get ClickCheck.StatsPanel"), false);
    // Unlike in the carousel, an upgrade is paid at once, without a question: 220 - 60 - 120 = 40.
    Press("Upgrade 60");
    Press("Upgrade 120");
    EXPECT_EQ(Pref("ArmorUpgrade"), 2);
    EXPECT_EQ(Pref("StatstotalMedals"), 40);
    EXPECT_TRUE(Shows("Upgraded"));
    // The word is still on the screen, but no longer as something to press, so a third upgrade
    // cannot be started.
    EXPECT_FALSE(Offers("Upgraded"));
}

TEST_F(OlderShops, TheLoadoutShopRefusesWhatCannotBeBought) {
    Open("OlderLoadout", 100);
    Press("SWAT");
    Press("Buy 220");
    EXPECT_TRUE(Shows("Not enough medals"));
    Press("OK");
    EXPECT_FALSE(Offers("Primary"));  // a slot takes only an owned gun

    // The legendary guns wait for the fiftieth mission.
    Press("FNP-90");
    EXPECT_FALSE(Offers("Buy 260"));
    EXPECT_TRUE(Shows("Win 50 missions to unlock"));
    Drive("pref MissionsCompleted 50");
    // The gun is chosen again because the mission count changed while the shop was open, and
    // choosing it makes the shop look at the count afresh.
    Press("FNP-90");
    EXPECT_TRUE(Offers("Buy 260"));

    // The developer's purchase takes the gun and the whole balance.
    Press("Shotgun");
    Drive("call ClickCheck.ForceBuySelectedWeapon");
    EXPECT_EQ(Pref("weapon3"), 1);
    EXPECT_EQ(Pref("StatstotalMedals"), 0);
    // Only the chosen gun is handed over; the AK-47 stays unbought.
    EXPECT_EQ(Pref("weapon2"), 0);
}

// The menu's developer key buys through a loadout shop on the menu's own object, and does nothing without one.
TEST_F(OlderShops, TheMenuPurchaseKeyReachesALoadoutShopOnTheMenuObjectOnly) {
    Drive("pref firstTimeLanguage 1\npref ShopTutorial 1\npref TutorialComplete 1\nload 'Menu 1'\nwait 0.5");
    Drive("pref StatstotalMedals 500");
    // Shift goes down before G and up after it, so the game sees G pressed while Shift is held.
    const auto chord = [&] { Drive("key 'Left Shift' down\nkey G down\nkey G up\nkey 'Left Shift' up\nwait 0.2"); };
    chord();
    // Without a loadout shop on the object the keys must leave both guns and medals alone.
    EXPECT_EQ(Pref("weapon0"), 0);
    EXPECT_EQ(Pref("StatstotalMedals"), 500);

    // The list has two guns so that the test can tell which one is bought. The wait below gives
    // the added shop time to start before the keys reach it.
    GUIManager::Instance()->Object().Add<ClickCheck>([](ClickCheck& loadout) {
        loadout.WeaponList = {{.name = "M1911", .price = 10}, {.name = "MP-5", .price = 40}};
    });
    Drive("wait 0.2");
    chord();
    // Nothing was chosen, so the first gun in the list is bought. It is priced at 10, but the
    // whole balance of 500 goes.
    EXPECT_EQ(Pref("weapon0"), 1);
    EXPECT_EQ(Pref("weapon1"), 0);
    EXPECT_EQ(Pref("StatstotalMedals"), 0);
}

}  // namespace
}  // namespace korvane
