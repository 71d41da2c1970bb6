/*
 * Runs a medal shop drawn as a sliding strip of tiles above two weapon slots. OnCreate loads
 * ownership, loadout and armour level, and CheckLockedEquippedEquip turns them into the per-tile
 * flags that DrawTile reads. A buy press goes to UnlockGun, which remembers the tile and opens a
 * popup; ConfirmPurchase then pays, stores the item and equips a gun in the selected slot. Code
 * that changes ownership, the slots or the armour level has to refresh those flags, or the tiles
 * show stale controls.
 */
#include "shop/legacy/ShopManager.h"

#include <fmt/format.h>

#include "frontend/legacy/OlderTheme.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Registration.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Gui.h"
#include "shop/legacy/OlderShop.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/Translate.h"

namespace korvane {

KORVANE_COMPONENT(ShopManager,
                  FIELDS(gunIndex, weaponPrice, armor1Price, armor2Price, tilePictures, dist, tmpSec, background,
                         primaryWeaponindex, secondaryWeaponindex, selectPrimary, tmpGunNum, confirmOpen, notEnoughOpen,
                         purchaseText, equippedMark, equipButton, priceGroup, armorUp1, armorUp2, armorUp3),
                  OPERATIONS(EquipGun, UnlockGun, ConfirmPurchase, CancelPurchasePopup, ShowConfirmPurchasePopup,
                             SelectPrimary, SelectSecondary, GunSetup, CheckLockedEquippedEquip));
KORVANE_COMPONENT(Scrollitems, FIELDS(orignalScale, area));

namespace {

using namespace older;

const Pref<int> kShopTut{"ShopTut"};
const Pref<int> kArmorUpgrade{"ArmorUpgrade"};
const Pref<int> kPrimaryTile{"primaryWeapon", 1};
const Pref<int> kSecondaryTile{"secWeapon", 0};

constexpr int kFirstRunMedals = 300;
constexpr float kSwipePixels = 10;
constexpr float kTileWidth = 240;
constexpr float kStripTop = 150;
constexpr float kStripHeight = 330;
constexpr const char* kPurchaseQuestion = "Are you sure you want to purchase this Item?";
constexpr const char* kUpgradeQuestion = "Are you sure you want to Upgrade the Armor?";

bool IsGunTile(int tile) { return tile >= 0 && tile < kGunTiles; }

}  // namespace

// Gives 1.5 at the middle of the screen and falls in a straight line to 1 at a third of `area`
// away, where the clamp takes over. With width 1280 and area 844.8, an x 140.8 off the middle gets
// 704 / 844.8 * 1.5 = 1.25.
float Scrollitems::ScaleAt(float x, float width, float area) {
    const float off = std::abs(x - width / 2);
    if (area <= 0 || off > area) return 1;
    return std::clamp((area - off) / area * 1.5f, 1.0f, 1.5f);
}

void Scrollitems::OnCreate() {
    orignalScale = Object().LocalScale();
    area = 0.66f * Screen::Size().x;
}

void Scrollitems::OnFrame() {
    const Ref<Frame> frame = Get<Frame>();
    const float x = frame ? frame->ScreenRect().x + frame->ScreenRect().width / 2 : Position().x;
    // Scales from the size kept at creation, not the current one, or the growth would compound
    // every frame.
    Object().SetLocalScale(orignalScale * ScaleAt(x, Screen::Size().x, area));
}

// Gives each tile exactly one of three flags: price, equipped or equip. A nonzero gunLocked entry
// means the tile is owned, and a missing entry counts as not owned. The equipped flag follows the
// selected slot only, so a gun held in the other slot still offers Equip.
void ShopManager::CheckLockedEquippedEquip() {
    equippedMark.assign(kTiles, 0);
    equipButton.assign(kTiles, 0);
    priceGroup.assign(kTiles, 0);
    const int chosen = selectPrimary ? primaryWeaponindex : secondaryWeaponindex;
    for (int tile = 0; tile < kTiles; ++tile) {
        if (!gunLocked.HasIndex(tile) || !gunLocked[tile]) {
            priceGroup[tile] = 1;
            continue;
        }
        equippedMark[tile] = tile == chosen ? 1 : 0;
        equipButton[tile] = tile == chosen ? 0 : 1;
    }
    const int armour = kArmorUpgrade.Get();
    armorUp1 = armour == 0;
    armorUp2 = armour == 1;
    armorUp3 = armour == 2;
}

void ShopManager::OnCreate() {
    instance = this;
    Log::Info("Shop Manager");
    if (kFirstTimeLoaded.Get() == 0) {
        kGrenades.Set(1);
        SetMedals(kFirstRunMedals);
        kFirstTimeLoaded.Set(1);
    }
    weaponPrice.resize(kTiles);
    gunLocked.resize(kTiles);
    for (int i = 0; i < kTiles; ++i) gunLocked[i] = Owned(i) ? 1 : 0;
    ShowArmorPrice();

    GameState& state = GameState::GetInstance();
    state.primaryWeapon = static_cast<AllGuns>(kPrimaryWeaponGun.Get());
    state.secondaryWeapon = static_cast<AllGuns>(kSecWeaponGun.Get());
    primaryWeaponindex = GameState::GetIndex(state.primaryWeapon);
    secondaryWeaponindex = GameState::GetIndex(state.secondaryWeapon);
    if (kShopTut.Get() == 1) {
        // Each EquipGun call saves both tile numbers, so the later reads here see what the call
        // before wrote.
        EquipGun(kPrimaryTile.Get());
        SelectSecondary();
        EquipGun(kSecondaryTile.Get());
        SelectPrimary();
        EquipGun(kPrimaryTile.Get());
    }
    CheckLockedEquippedEquip();
    confirmOpen = notEnoughOpen = false;
    SavePreferences();
}

void ShopManager::ShowArmorPrice() {
    const int level = kArmorUpgrade.Get();
    if (level == 0) weaponPrice[kArmorTile] = armor1Price;
    if (level == 1) weaponPrice[kArmorTile] = armor2Price;
    armorText = level < kArmorLevels ? fmt::format("{} {}", Translate("Upgrade"), weaponPrice[kArmorTile])
                                     : Translate("Upgraded");
}

void ShopManager::SaveGuns() const {
    for (int i = 0; i < kTiles; ++i) {
        if (gunLocked[i]) SetOwned(i);
    }
    kPrimaryTile.Set(primaryWeaponindex);
    kSecondaryTile.Set(secondaryWeaponindex);
    const GameState& state = GameState::GetInstance();
    kPrimaryWeaponGun.Set(static_cast<int>(state.primaryWeapon));
    kSecWeaponGun.Set(static_cast<int>(state.secondaryWeapon));
    SavePreferences();
}

// Puts a gun into the selected slot, or opens a popup for the grenade and the armour. It does not
// check ownership; DrawTile offers Equip only on owned guns.
void ShopManager::EquipGun(int num) {
    if (num < 0 || num >= kTiles) return;
    GameState& state = GameState::GetInstance();
    if (IsGunTile(num)) {
        purchaseText = kPurchaseQuestion;
        const AllGuns gun = GameState::GetGun(num);
        if (selectPrimary) {
            // Picking the gun that the other slot holds swaps the two. With primary 4 and
            // secondary 1, EquipGun(1) on the primary slot moves 4 to secondary, then sets primary
            // to 1. The move has to come first, or 4 would be lost.
            if (gun == state.secondaryWeapon) {
                state.secondaryWeapon = state.primaryWeapon;
                secondaryWeaponindex = primaryWeaponindex;
            }
            state.primaryWeapon = gun;
            primaryWeaponindex = num;
        } else {
            if (gun == state.primaryWeapon) {
                state.primaryWeapon = state.secondaryWeapon;
                primaryWeaponindex = secondaryWeaponindex;
            }
            state.secondaryWeapon = gun;
            secondaryWeaponindex = num;
        }
    } else {
        purchaseText = num == kArmorTile ? kUpgradeQuestion : kPurchaseQuestion;
        if (Medals() < weaponPrice[num]) {
            ShowConfirmPurchasePopup(1);
        } else {
            tmpGunNum = num;
            ShowConfirmPurchasePopup(0);
        }
    }
    CheckLockedEquippedEquip();
    SaveGuns();
}

// Takes no medals: it checks the balance, keeps the tile in tmpGunNum for ConfirmPurchase and
// opens the question. Fully upgraded armour opens no question.
void ShopManager::UnlockGun(int num) {
    if (num < 0 || num >= kTiles) return;
    purchaseText = num > kGrenadeTile ? kUpgradeQuestion : kPurchaseQuestion;
    if (Medals() < weaponPrice[num]) return ShowConfirmPurchasePopup(1);
    tmpGunNum = num;
    if (num < kArmorTile || kArmorUpgrade.Get() <= 1) ShowConfirmPurchasePopup(0);
}

void ShopManager::ShowConfirmPurchasePopup(int num) {
    notEnoughOpen = num == 1;
    confirmOpen = num == 0;
}

void ShopManager::CancelPurchasePopup() { confirmOpen = notEnoughOpen = false; }

void ShopManager::ConfirmPurchase() {
    const int tile = tmpGunNum;
    confirmOpen = false;
    // The armour is upgraded at most twice, and nothing is paid for a third.
    if (tile == kArmorTile && kArmorUpgrade.Get() >= kArmorLevels) return;
    // The balance may have fallen since the popup opened.
    if (!PayMedals(weaponPrice[tile])) return ShowConfirmPurchasePopup(1);
    notEnoughOpen = false;
    if (tile == kGrenadeTile) {
        kGrenades.Add(1);
    } else if (tile == kArmorTile) {
        kArmorUpgrade.Add(1);
        // Has to follow the raised level, from which it picks the price: going from 0 to 1 puts
        // armor2Price in the list.
        ShowArmorPrice();
        CheckLockedEquippedEquip();
    } else {
        gunLocked[tile] = 1;
        // Ownership is saved before equipping. EquipGun then fills the selected slot, refreshes
        // the flags and saves again, so the gun shows as equipped at once.
        SaveGuns();
        EquipGun(tile);
    }
    SavePreferences();
}

void ShopManager::SelectPrimary() {
    selectPrimary = true;
    CheckLockedEquippedEquip();
}

void ShopManager::SelectSecondary() {
    selectPrimary = false;
    CheckLockedEquippedEquip();
}

// Steps the strip by one tile. A step outside 1 to 11 is refused, which leaves the middle tile a
// neighbour on both sides.
void ShopManager::GunSetup(int num) {
    if (num != 1 && num != -1) return;
    const int next = gunIndex + num;
    if (next < 1 || next > kTiles - 2) return;
    gunIndex = next;
    tmpSec = 0.33f;
    // The strip is drawn where it was and slides to the new middle.
    stripX -= static_cast<float>(num);
}

void ShopManager::OnFrame() {
    if (stripX != 0) {
        // stripX counts tiles, so sliding by one takes tmpSec seconds: a frame of 0.033 s over
        // 0.33 s is a step of 0.1. The max and min below stop it at 0.
        const float step = tmpSec > 0 ? Time::Delta() / tmpSec : 1;
        stripX = stripX > 0 ? std::max(0.0f, stripX - step) : std::min(0.0f, stripX + step);
    }
    // Swiping the strip belongs to the older tutorial, which nothing turns on.
    if (kShopTut.Get() != 1) return;
    for (const Finger& finger : Input::Fingers()) {
        if (finger.phase == FingerPhase::Began) swipeStart = finger.position.x;
        // A negative swipeStart means no swipe is under way, so a release without a start is
        // skipped. A move from 500 to 480 gives -20 and steps to the next tile.
        if (finger.phase != FingerPhase::Ended || swipeStart < 0) continue;
        const float moved = finger.position.x - std::exchange(swipeStart, -1.0f);
        if (std::abs(moved) > kSwipePixels) GunSetup(moved < 0 ? 1 : -1);
    }
}

void ShopManager::OnImmediateDraw() {
    Gui::UseReference(kScreen);
    if (background) Gui::Box({0, 0, kScreen.x, kScreen.y}, background);
    Gui::Text({40, 24, 400, 56}, Translate("Shop"), {.size = 44, .align = TextAlign::Left});
    Gui::Text({780, 30, 460, 44},
              fmt::format("{} {}   {} {}", Translate("Medals"), Medals(), Translate("Grenades"), kGrenades.Get()),
              {.size = 28, .align = TextAlign::Right});
    // A popup replaces the strip and the slots, so their buttons cannot be pressed while it is
    // open.
    if (confirmOpen || notEnoughOpen) return DrawPopups();

    DrawPanel({0, kStripTop - 20, kScreen.x, kStripHeight + 40}, 0.5f);
    const float middle = kScreen.x / 2;
    for (int tile = 0; tile < kTiles; ++tile) {
        const float x = middle + (static_cast<float>(tile - gunIndex) - stripX) * dist;
        // A tile is left out, controls included, once its centre leaves 119 to 1161, where a
        // 240-wide tile would cross the screen edge by more than one unit.
        if (x < kTileWidth / 2 - 1 || x > kScreen.x - kTileWidth / 2 + 1) continue;
        DrawTile(tile, x);
    }
    if (gunIndex > 1 && Gui::Button({20, 270, 70, 90}, "<")) GunSetup(-1);
    if (gunIndex < kTiles - 2 && Gui::Button({kScreen.x - 90, 270, 70, 90}, ">")) GunSetup(1);

    DrawSlot("Primary", 330, primaryWeaponindex, selectPrimary);
    DrawSlot("Secondary", 650, secondaryWeaponindex, !selectPrimary);
}

void ShopManager::DrawTile(int tile, float x) {
    // Tile places are in 1280-wide units, so x is converted to match the real screen width passed
    // with it.
    const float scale = CarouselScale(x / kScreen.x * Screen::Size().x, Screen::Size().x);
    const float width = kTileWidth * scale / 1.5f * 1.2f;
    const float height = 220 * scale / 1.5f * 1.2f;
    const Rect card{x - width / 2, kStripTop + 150 - height / 2, width, height};
    DrawPanel(card, tile == gunIndex ? 1.0f : 0.7f);
    if (tilePictures.HasIndex(tile) && tilePictures[tile]) {
        Gui::Box({card.x + 10, card.y + 34, card.width - 20, (card.width - 20) / 2}, tilePictures[tile]);
    }
    Gui::Text({card.x, card.y + 4, card.width, 34}, TileName(tile), {.size = 24});

    const Rect control{x - 90, kStripTop + 270, 180, 54};
    if (tile == kArmorTile) {
        // CheckLockedEquippedEquip sets only the current level's flag. With one upgrade bought
        // that is armorUp2, so marks 0 and 1 light up and mark 2 stays dark.
        const bool marks[] = {armorUp1, armorUp2, armorUp3};
        for (int level = 0; level <= kArmorLevels; ++level) {
            // Each mark shows the level it stands for and those below it.
            bool reached = false;
            for (int above = level; above <= kArmorLevels; ++above) reached = reached || marks[above];
            Gui::Box({x - 45 + static_cast<float>(level) * 32, card.y + card.height - 24, 26, 10},
                     Picture{"ui/art/bar"}, reached ? Color{0.85f, 0.75f, 0.16f, 1} : Color{0.3f, 0.3f, 0.3f, 1});
        }
        if (kArmorUpgrade.Get() >= kArmorLevels) {
            Gui::Text(control, armorText, {.size = 24, .color = kGreen});
        } else if (Gui::Button(control, armorText, kGoldButton)) {
            UnlockGun(tile);
        }
        return;
    }
    // The grenade goes on selling whatever its ownership flag says.
    if (tile == kGrenadeTile || priceGroup[tile]) {
        if (Gui::Button(control, fmt::format("{} {}", Translate("Buy"), weaponPrice[tile]), kGoldButton)) {
            UnlockGun(tile);
        }
        return;
    }
    if (equippedMark[tile]) {
        Gui::Text(control, Translate("Equipped"), {.size = 24, .color = kGreen});
    } else if (equipButton[tile] && Gui::Button(control, Translate("Equip"))) {
        EquipGun(tile);
    }
}

void ShopManager::DrawSlot(const char* title, float x, int tile, bool chosen) {
    const float shade = chosen ? 1.0f : 0.35f;
    const Rect slot{x, 540, 300, 150};
    DrawPanel(slot, chosen ? 1.0f : 0.6f);
    if (tilePictures.HasIndex(tile) && tilePictures[tile]) {
        Gui::Box({x + 70, 606, 160, 80}, tilePictures[tile], {shade, shade, shade, 1});
    }
    const std::string label = fmt::format("{}: {}", Translate(title), TileName(tile));
    if (Gui::Button({x + 10, 545, 280, 56}, label, chosen ? kGoldButton : kDarkButton, {.size = 22})) {
        // The untranslated title decides the slot, so a caller has to pass exactly "Primary" for
        // the first; any other title selects the secondary.
        if (std::string_view(title) == "Primary") {
            SelectPrimary();
        } else {
            SelectSecondary();
        }
    }
}

// Shows one popup at a time. If Yes finds the balance short, ConfirmPurchase opens the shortage
// notice, which appears on the next pass.
void ShopManager::DrawPopups() {
    const Rect box{340, 220, 600, 280};
    DrawPanel(box);
    if (confirmOpen) {
        Gui::Text({box.x + 30, box.y + 30, box.width - 60, 130}, Translate(purchaseText), {.size = 30});
        if (Gui::Button({box.x + 60, box.y + 190, 220, 64}, Translate("Yes"), kGoldButton)) ConfirmPurchase();
        if (Gui::Button({box.x + 320, box.y + 190, 220, 64}, Translate("No"))) CancelPurchasePopup();
    } else {
        Gui::Text({box.x + 30, box.y + 40, box.width - 60, 110}, Translate("Not enough medals"), {.size = 32});
        if (Gui::Button({box.x + 190, box.y + 190, 220, 64}, Translate("OK"))) CancelPurchasePopup();
    }
}

}  // namespace korvane
