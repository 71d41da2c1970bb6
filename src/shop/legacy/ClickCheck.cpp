/*
 * Runs a weapon shop with a two-slot loadout: OnImmediateDraw draws the screen and, in the same
 * pass, calls the method behind a pressed button. `selectedWeapon` ties the methods together:
 * Click sets it, and the preview, purchase, upgrade and slot methods act on that tile. The tiles
 * are built from WeaponList in OnCreate and carry a copy of the stored ownership, so a gun
 * purchase updates both. The loadout likewise lives in GameState and in the preferences, and
 * WriteLoadout copies the first to the second.
 */
#include "shop/legacy/ClickCheck.h"

#include <fmt/format.h>

#include "frontend/legacy/OlderTheme.h"
#include "frontend/tutorial/Tutorial.h"
#include "platform/core/Log.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Gui.h"
#include "shop/legacy/OlderShop.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/Translate.h"

namespace korvane {

KORVANE_RECORD(ClickCheck::WeaponStats, FIELDS(accuracy, damage, range));
KORVANE_RECORD(ClickCheck::WeaponStructure, FIELDS(name, WeaponImage, price, stats));
KORVANE_COMPONENT(GetGunSprite, FIELDS(GunImage));
KORVANE_COMPONENT(ClickCheck,
                  FIELDS(WeaponList, ArmorUpgradePrices, background, state, selectedWeapon, confirmPurchase,
                         notEnoughMedals, legendaryLock, StatsPanel, StatsArmor),
                  OPERATIONS(ForceBuySelectedWeapon, Click, ConfirmPurchasePopup, VanishConfirmPurchase, Purchase,
                             UpgradeArmor, vanishNotEnough, SelectPrimary, SelectSecondary, EquipPrimarySecondary));

namespace {

using namespace older;

const Pref<int> kArmorUpgrade{"ArmorUpgrade"};
const Picture kBar{"ui/art/bar"};
constexpr Color kGold{0.84f, 0.75f, 0.16f, 1};
constexpr Color kInk{0.11f, 0.1f, 0.03f, 1};
constexpr float kTileSize = 92;
constexpr float kStripTop = 590;

// Compares a tile's index with a gun type's value, so the order of the tiles has to follow that
// enumeration.
bool IsLegendary(int tile) {
    return tile == static_cast<int>(GunInterface::GunType::FNP90) ||
           tile == static_cast<int>(GunInterface::GunType::DSR50Sniper);
}

// The fill is a share of the width and is clamped: 1.2 draws a full bar and a negative value an
// empty one.
void DrawBar(const Rect& rect, float fill, const Color& color) {
    Gui::Box(rect, kBar, {0.2f, 0.22f, 0.2f, 1});
    Gui::Box({rect.x, rect.y, rect.width * std::clamp(fill, 0.0f, 1.0f), rect.height}, kBar, color);
}

}  // namespace

// `thisGun` must be set before the call. For an index outside 0 to kTiles - 1 only the price text
// changes, and the description keeps what it had.
void GunInterface::populateGunDesctription(int price, float accuracy, float damage, float range) {
    GunPriceText = fmt::format("{} {}", Translate("Cost"), price);
    if (thisGun < 0 || thisGun >= kTiles) return;
    if (thisGun == kGrenadeTile) Log::Info("yes");
    DescComponent.PopulateDescription(TileName(thisGun), gunImage, price, accuracy, damage, range);
}

// Ownership is held in the tile and in its description; setting it through here keeps the two
// equal.
void GunInterface::onGunPurchase(bool _purchased) {
    DescComponent.OnGunPurchase(_purchased);
    purchased = _purchased;
}

void GunDescription::PopulateDescription(std::string name, Picture image, int price, float accuracy, float damage,
                                         float range) {
    Name = std::move(name);
    GunImage = std::move(image);
    Price = price;
    Accuracy = accuracy;
    Damage = damage;
    Range = range;
}

void ClickCheck::OnCreate() {
    // The tiles come first, because ResetMenu previews tile 0 and leaves the preview out when
    // there are none.
    populateScrollView(WeaponList.Count());
    GameState& game = GameState::GetInstance();
    game.primaryWeapon = static_cast<AllGuns>(kPrimaryWeaponGun.Get());
    game.secondaryWeapon = static_cast<AllGuns>(kSecWeaponGun.Get());
    ResetMenu();
}

// `items` must not exceed the length of WeaponList, which it indexes. Clearing first means a
// repeated call rebuilds the tiles instead of adding to them.
void ClickCheck::populateScrollView(int items) {
    tiles.clear();
    for (int i = 0; i < items; ++i) {
        GunInterface& tile = tiles.emplace_back();
        tile.gunImage = WeaponList[i].WeaponImage;
        tile.thisGun = i;
        const WeaponStats& stats = WeaponList[i].stats;
        tile.populateGunDesctription(WeaponList[i].price, stats.accuracy, stats.damage, stats.range);
        tile.onGunPurchase(Owned(i));
    }
}

void ClickCheck::ResetMenu() {
    legendaryLock = false;
    // A stored 0 stands for an empty slot. The two flags remember this, so the slot methods need
    // not read it from the gun values in GameState.
    primaryFilled = kPrimaryWeaponGun.Get() != 0;
    secondaryFilled = kSecWeaponGun.Get() != 0;
    if (!tiles.empty()) {
        GunPreview(0);
        selectedWeapon = 0;
    }
    StatsPanel = true;
    StatsArmor = false;
    UpdateArmorUpgradeGUI();
}

// The index must be valid: ResetMenu calls this only when there are tiles, and Click checks the
// range first.
void ClickCheck::GunPreview(int tile) { previewPurchase = !tiles[tile].purchased; }

// Nothing is reported once the stored kShopTutorial is other than 0, or when no Tutorial is found.
void ClickCheck::ReportTutorial(int step) const {
    if (kShopTutorial.Get() != 0) return;
    if (const Ref<Tutorial> tutorial = FindComponent<Tutorial>()) tutorial->ClickedInShop(step);
}

// Only the first two tiles have steps: for the 1 and 4 that Click passes, tile 0 reports 1, tile 1
// reports 4 and tile 2 reports nothing.
void ClickCheck::ReportTutorial(int tileZeroStep, int tileOneStep) const {
    if (selectedWeapon <= 1) ReportTutorial(selectedWeapon == 0 ? tileZeroStep : tileOneStep);
}

void ClickCheck::Click(int tile) {
    if (tile < 0 || tile >= static_cast<int>(tiles.size())) return;
    PlayClick();
    Log::Info("Click");
    Log::Info("create preview: {}", tiles[tile].DescComponent.Name);
    GunPreview(tile);
    selectedWeapon = tile;
    StatsPanel = true;
    StatsArmor = false;
    // Worked out anew at each click, so the lock lifts at the first click after enough missions
    // are completed.
    legendaryLock = IsLegendary(tile) && kMissionsCompleted.Get() < GameState::totalMissionsHeroic;
    if (legendaryLock) previewPurchase = false;
    // The flags were set for the stat bars just above, so choosing any other tile after armour
    // brings the bars back.
    if (tile == kArmorTile) {
        StatsPanel = false;
        StatsArmor = true;
        UpdateArmorUpgradeGUI();
    }
    ReportTutorial(1, 4);
}

void ClickCheck::ConfirmPurchasePopup(bool activate) {
    PlayClick();
    // A balance equal to the price is enough: at a price of 50, 50 medals open the question, while
    // 49 raise the shortage notice and leave confirmPurchase as it was.
    if (Medals() < tiles[selectedWeapon].DescComponent.Price) {
        notEnoughMedals = true;
        return;
    }
    confirmPurchase = activate;
}

void ClickCheck::VanishConfirmPurchase() {
    PlayClick();
    confirmPurchase = false;
}

void ClickCheck::vanishNotEnough() { notEnoughMedals = false; }

void ClickCheck::Purchase() {
    PlayClick();
    GunInterface& tile = tiles[selectedWeapon];
    // The lock is tested before the payment, so a locked gun is never charged for, and nothing is
    // granted until the payment has succeeded.
    if (legendaryLock || !PayMedals(tile.DescComponent.Price)) return;
    confirmPurchase = false;
    // Grenades and armour are counted, one for each purchase, and are not marked as owned. For any
    // other tile the purchase sets ownership and withdraws the Buy button.
    if (selectedWeapon == kGrenadeTile) {
        kGrenades.Add(1);
    } else if (selectedWeapon == kArmorTile) {
        StatsArmor = true;
        kHasArmor.Add(1);
        UpdateArmorUpgradeGUI();
    } else {
        SetOwned(selectedWeapon);
        tile.onGunPurchase(true);
        previewPurchase = false;
    }
    SavePreferences();
    ReportTutorial(2, 5);
}

void ClickCheck::UpdateArmorUpgradeGUI() {
    const int level = kArmorUpgrade.Get();
    // The current level is the index of the next price: level 0 shows the first one. At the top
    // level, or when the list has no price for it, the text says "Upgraded" instead.
    const bool priced = ArmorUpgradePrices.HasIndex(level);
    armorUpgradePrice = level < kArmorLevels && priced
                            ? fmt::format("{} {}", Translate("Upgrade"), ArmorUpgradePrices[level])
                            : Translate("Upgraded");
    // The bar starts a third full before any upgrade, then shows 0.67 at level 1 and is full from
    // level 2.
    upgrade = level == 0 ? 0.33f : level == 1 ? 0.67f : 1.0f;
}

void ClickCheck::UpgradeArmor() {
    if (selectedWeapon != kArmorTile) return;
    PlayClick();
    StatsArmor = true;
    const int level = kArmorUpgrade.Get();
    // At level 0 the first price is paid and the level becomes 1. Without a price for the level
    // nothing is charged, and no shortage is shown.
    if (level < kArmorLevels && ArmorUpgradePrices.HasIndex(level)) {
        if (PayMedals(ArmorUpgradePrices[level])) {
            kArmorUpgrade.Add(1);
            SavePreferences();
        } else {
            notEnoughMedals = true;
        }
    }
    UpdateArmorUpgradeGUI();
}

// Both slots are written each time, because a choice for one slot can exchange the guns and so
// change the other.
void ClickCheck::WriteLoadout() const {
    const GameState& game = GameState::GetInstance();
    kPrimaryWeaponGun.Set(static_cast<int>(game.primaryWeapon));
    kSecWeaponGun.Set(static_cast<int>(game.secondaryWeapon));
    SavePreferences();
}

void ClickCheck::SelectPrimary() {
    // Tiles from kGunTiles on fit no slot, and a gun must be owned before it can be equipped.
    if (selectedWeapon >= kGunTiles || !tiles[selectedWeapon].purchased) return;
    GameState& game = GameState::GetInstance();
    // The gun in the primary slot moves to an empty secondary slot instead of being dropped: with
    // A as primary and no secondary, choosing B leaves B as primary and A as secondary.
    if (!secondaryFilled && primaryFilled) {
        game.secondaryWeapon = game.primaryWeapon;
        secondaryFilled = true;
        ReportTutorial(6);
    }
    primaryFilled = true;
    const AllGuns gun = GameState::GetGun(selectedWeapon);
    // With A and B equipped, choosing B as primary exchanges them. The secondary slot has to take
    // the old primary here, before the assignment below overwrites it.
    if (gun == game.secondaryWeapon) {
        game.secondaryWeapon = game.primaryWeapon;
    } else {
        Log::Info("Primary Weapon: {}", TileName(selectedWeapon));
    }
    game.primaryWeapon = gun;
    WriteLoadout();
    // Step 3 belongs to a first gun, while the secondary slot is still empty; when a gun moved
    // over above, step 6 was reported instead.
    if (!secondaryFilled) ReportTutorial(3);
    state = clickState::casePrimary;
}

void ClickCheck::SelectSecondary() {
    if (selectedWeapon >= kGunTiles || !tiles[selectedWeapon].purchased) return;
    GameState& game = GameState::GetInstance();
    secondaryFilled = true;
    const AllGuns gun = GameState::GetGun(selectedWeapon);
    // The same exchange the other way round: with A as primary and B as secondary, choosing A
    // leaves B as primary and A as secondary.
    if (gun == game.primaryWeapon) {
        game.primaryWeapon = game.secondaryWeapon;
    } else {
        Log::Info("Secondary Weapon: {}", TileName(selectedWeapon));
    }
    game.secondaryWeapon = gun;
    WriteLoadout();
    ReportTutorial(6);
    state = clickState::caseSecondary;
}

void ClickCheck::EquipPrimarySecondary() {
    PlayClick();
    WriteLoadout();
}

void ClickCheck::ForceBuySelectedWeapon() {
    // The test for an empty list stands before the index into it, and an owned gun is not charged
    // for again.
    if (selectedWeapon >= kGunTiles || tiles.empty() || tiles[selectedWeapon].purchased) return;
    PlayClick();
    // The whole balance is taken and not compared with the price: 30 medals get a gun priced at
    // 100, and 150 leave nothing over.
    SetMedals(0);
    SetOwned(selectedWeapon);
    tiles[selectedWeapon].onGunPurchase(true);
    previewPurchase = false;
    SavePreferences();
    ReportTutorial(2, 5);
}

void ClickCheck::OnImmediateDraw() {
    Gui::UseReference(kScreen);
    if (background) Gui::Box({0, 0, kScreen.x, kScreen.y}, background);
    Gui::Text({40, 24, 400, 56}, Translate("Loadout"), {.size = 44, .align = TextAlign::Left});
    Gui::Text({640, 30, 600, 44},
              fmt::format("{} {}   {} {}   {} {}", Translate("Medals"), Medals(), Translate("Grenades"),
                          kGrenades.Get(), Translate("Armor"), kHasArmor.Get()),
              {.size = 28, .align = TextAlign::Right});

    // A button can be pressed only where it is drawn, so the return at the end of this block keeps
    // the shop behind a dialog out of reach. The shortage notice comes before the purchase
    // question when both flags are set.
    if (confirmPurchase || notEnoughMedals) {
        const Rect box{340, 220, 600, 280};
        DrawPanel(box);
        if (notEnoughMedals) {
            Gui::Text({box.x + 30, box.y + 40, box.width - 60, 110}, Translate("Not enough medals"), {.size = 32});
            if (Gui::Button({box.x + 190, box.y + 190, 220, 64}, Translate("OK"))) vanishNotEnough();
        } else {
            const GunDescription& gun = tiles[selectedWeapon].DescComponent;
            Gui::Text({box.x + 30, box.y + 30, box.width - 60, 130},
                      fmt::format("{} {} - {} {}", Translate("Buy"), gun.Name, gun.Price, Translate("Medals")),
                      {.size = 30});
            if (Gui::Button({box.x + 60, box.y + 190, 220, 64}, Translate("Yes"), kGoldButton)) Purchase();
            if (Gui::Button({box.x + 320, box.y + 190, 220, 64}, Translate("No"))) VanishConfirmPurchase();
        }
        return;
    }
    DrawPreview();
    DrawSlots();

    DrawPanel({0, kStripTop - 12, kScreen.x, kTileSize + 24}, 0.5f);
    // Centres the strip: 5 tiles take 460 units, and half of the remaining width becomes the left
    // margin. Each cell is 84 wide, with 4 units free on either side.
    const float left = (kScreen.x - static_cast<float>(tiles.size()) * kTileSize) / 2;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        const Rect cell{left + static_cast<float>(i) * kTileSize + 4, kStripTop, kTileSize - 8, kTileSize};
        // Read before the button is drawn, since a press changes `selectedWeapon` in the middle of
        // the loop; this cell keeps its old look until the next draw.
        const bool chosen = i == selectedWeapon;
        if (Gui::Button(cell, TileName(i), chosen ? kGoldButton : kDarkButton,
                        {.size = 15, .align = TextAlign::Bottom})) {
            Click(i);
        }
        if (tiles[i].gunImage) {
            Gui::Box({cell.x + 8, cell.y + 4, cell.width - 16, (cell.width - 16) / 2}, tiles[i].gunImage);
        }
        // The chosen tile outranks an owned one, so its text takes the dark ink that goes with the
        // gold button.
        const Color priceColor = chosen ? kInk : tiles[i].purchased ? kGreen : kGold;
        Gui::Text({cell.x, cell.y + 38, cell.width, 18},
                  tiles[i].purchased ? Translate("Owned") : tiles[i].GunPriceText, {.size = 15, .color = priceColor});
    }
}

void ClickCheck::DrawPreview() {
    if (tiles.empty()) return;
    const GunDescription& gun = tiles[selectedWeapon].DescComponent;
    const Rect panel{40, 100, 720, 460};
    DrawPanel(panel);
    Gui::Text({panel.x, panel.y + 16, panel.width, 50}, gun.Name, {.size = 36});
    if (gun.GunImage) Gui::Box({panel.x + 160, panel.y + 70, 400, 200}, gun.GunImage);

    // Armour has its own panel and returns early, so neither the stat bars nor the Buy button is
    // drawn with it.
    if (StatsArmor) {
        Gui::Text({panel.x + 40, panel.y + 290, 200, 36}, Translate("Armor"), {.size = 24, .align = TextAlign::Left});
        DrawBar({panel.x + 240, panel.y + 302, 420, 14}, upgrade, kGold);
        // At the top level the text replaces the button, which leaves no upgrade to press.
        if (kArmorUpgrade.Get() >= kArmorLevels) {
            Gui::Text({panel.x + 250, panel.y + 370, 220, 64}, armorUpgradePrice, {.size = 26, .color = kGreen});
        } else if (Gui::Button({panel.x + 250, panel.y + 370, 220, 64}, armorUpgradePrice, kGoldButton)) {
            UpgradeArmor();
        }
        return;
    }
    if (!StatsPanel) return;
    const std::pair<const char*, float> bars[] = {
        {"Accuracy", gun.Accuracy}, {"Damage", gun.Damage}, {"Range", gun.Range}};
    float y = panel.y + 286;
    for (const auto& [name, fill] : bars) {
        Gui::Text({panel.x + 40, y - 12, 200, 36}, Translate(name), {.size = 22, .align = TextAlign::Left});
        DrawBar({panel.x + 240, y, 420, 12}, fill, kGold);
        y += 40;
    }
    const Rect control{panel.x + 250, panel.y + 386, 220, 60};
    // The lock outranks the Buy button. "Owned" is written for gun tiles only, so another tile
    // with no purchase on offer leaves this space blank.
    if (legendaryLock) {
        Gui::Text({panel.x, control.y, panel.width, 60}, Translate("Win 50 missions to unlock"),
                  {.size = 24, .color = kMuted});
    } else if (previewPurchase) {
        if (Gui::Button(control, fmt::format("{} {}", Translate("Buy"), gun.Price), kGoldButton))
            ConfirmPurchasePopup(true);
    } else if (selectedWeapon < kGunTiles) {
        Gui::Text({panel.x, control.y, panel.width, 60}, Translate("Owned"), {.size = 26, .color = kGreen});
    }
}

void ClickCheck::DrawSlots() {
    const GameState& game = GameState::GetInstance();
    // Draws one slot and answers whether its button was pressed. `marked` highlights the slot that
    // was last given a gun.
    const auto slot = [&](float y, const char* title, bool filled, AllGuns gun, bool marked) {
        const Rect box{800, y, 440, 220};
        DrawPanel(box, marked ? 1.0f : 0.7f);
        // The index is used only for a filled slot; an empty one shows a dash and no picture.
        const int tile = GameState::GetIndex(gun);
        if (filled && WeaponList.HasIndex(tile) && WeaponList[tile].WeaponImage) {
            Gui::Box({box.x + 120, box.y + 60, 200, 100}, WeaponList[tile].WeaponImage);
        }
        Gui::Text({box.x, box.y + 160, box.width, 40}, filled ? TileName(tile) : std::string("-"), {.size = 24});
        const Rect control{box.x + 110, box.y + 10, 220, 50};
        // A slot takes only a gun that is owned.
        if (selectedWeapon >= kGunTiles || !tiles[selectedWeapon].purchased) {
            Gui::Text(control, Translate(title), {.size = 22, .color = kMuted});
            return false;
        }
        return Gui::Button(control, Translate(title), marked ? kGoldButton : kDarkButton, {.size = 22});
    };
    // `game` is a reference and the second call reads it after SelectPrimary has run, so guns
    // exchanged by the first slot already appear in the second within the same draw.
    if (slot(100, "Primary", primaryFilled, game.primaryWeapon, state == clickState::casePrimary)) SelectPrimary();
    if (slot(340, "Secondary", secondaryFilled, game.secondaryWeapon, state == clickState::caseSecondary)) {
        SelectSecondary();
    }
}

}  // namespace korvane
