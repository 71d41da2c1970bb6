/*
 * Builds the shop's strip of tiles from the weapon table and redraws the preview panel for the
 * chosen gun, grenade or armour. OnCreate restores the saved loadout, loads and sorts the guns,
 * spawns their tiles in that order and appends two kit tiles. Tile marks come from RefreshScroller
 * and the panel from PreviewScrollItem or ShowGrenadeOrArmor, which read ownership and levels from
 * the preferences when called. The preview methods leave selectedWeaponIndex and previewType
 * behind for the step methods and RedrawPreview to follow. tutorialState limits which choices and
 * steps are accepted.
 */
#include "shop/weapons/ShopManagerNew.h"

#include <algorithm>

#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/Translate.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {

KORVANE_COMPONENT(
    ShopManagerNew,
    FIELDS(shopPanelObj, ScrollContent, ScrollItem, GScrollItem, grenadeImage, armorImage, grenadeGlow, armorGlow,
           gunImage, gunGlow, gunSkin, buySkin, gunName, rangeSlider, damageSlider, accuracySlider, rangeSliderPop,
           damageSliderPop, accuracySliderPop, rangeSliderPopUpgrade, damageSliderPopUpgrade, accuracySliderPopUpgrade,
           rangeNumUpgrade, damageNumUpgrade, accuracyNumUpgrade, statsPanel, upgradeText, buyText, buyButton, gunPrice,
           medalImage, cashImage, gAUpgradeButton, gAPrice, gAmedalImage, gAcashImage, weaponLevelImages, scrollItems,
           primaryText, secondaryText, selectedImage, unselectedImage, unselectedColor, defaultSkinText, customSkinText,
           medalLabel, cashLabel, grenadeLabel, armorLabel, confirmPurchase, confirmUpgrade, notEnoughMedals,
           medalButtonsInPopup, cashButtonsInPopup, adButtonImages, chargePictures, chargeTexts, chargeCashIcons,
           chargeMedalIcons, selectedWeaponItem, selectedWeaponIndex, selectedGrenadeItem, selectedArmorItem, maxRange,
           maxDamage, firstPreviewObjects, previewType, tutorialState, currentPreviewedWeapon, upgradeParticles,
           currencyRequired, currencyAvailable, currencyType, upgradingGrenade, tutorialStateAnimators,
           tutorialStateArrows, firstPreviewObjectsToShow),
    OPERATIONS(ShowShopMenu, HideShopMenu, RefreshScroller, PreviewSelectedGrenade, PreviewSelectedArmor,
               PreviewUpdated, NextWeapon, PreviousWeapon, StartUpgradeAnimation, StopUpgradeAnimation,
               ConfirmPurchasePopup, ConfirmGrenadeUpgrade, Purchase, VanishConfirmPurchase, VanishConfirmUpgrade,
               vanishNotEnough, SelectPrimary, SelectSecondary, EquipPrimarySecondary, PurchasingWeapon,
               PurchasingGrenade, UpgradingGrenade, PurchasingArmor, UpgradingArmor, UpdateTutorialStateTo,
               EnableFirstPreviewObjects, DisableFirstPreviewObjects, SetCustomSkin, SetDefaultSkin, WatchAdToGetSkin,
               CheckAndSetAdButtonState, ShowRewardedAdIfAvailable, DoOnBuyWeaponSkin));

namespace {

const Pref<int> kDefaultWeaponsEnabled{"DefaultWeaponsEnabled"};
const Pref<int> kFirstLoadTest{"FirstLoadTest"};

constexpr std::string_view kPrimary = "Primary", kSecondary = "Secondary";

// One shape for the grenade and armour tables, so that ShowGrenadeOrArmor can fill the panel the
// same way for both.
struct KitPrices {
    int price = 0, upgradeCost = 0;
    std::string currency, upgradeCurrency;
};

template <class Level>
KitPrices PricesOf(const std::optional<Level>& level) {
    // A level without a table entry shows zero for both prices.
    if (!level) return {};
    return {level->price, level->upgradeCost, level->currency, level->upgradeCurrency};
}

// The saved number is checked before the cast: anything outside 0 to kGunCount - 1 becomes Unarmed
// rather than an invalid enum value.
AllGuns SavedGun(const Pref<int>& pref) {
    const int saved = pref.Get();
    return saved >= 0 && saved < kGunCount ? static_cast<AllGuns>(saved) : AllGuns::Unarmed;
}

}  // namespace

Ref<ShopManagerNew> ShopManagerNew::Find() {
    const Ref<GUIManager> menu = GUIManager::Instance();
    return menu ? menu->Get<ShopManagerNew>() : nullptr;
}

// The order matters. The loadout has to be in GameState before populateScrollView, whose
// RefreshScroller marks the equipped tiles, and the guns have to be loaded and sorted before their
// tiles are spawned. ResetMenu then has a first tile to preview.
void ShopManagerNew::OnCreate() {
    GameState& state = GameState::GetInstance();
    state.primaryWeapon = SavedGun(kPrimaryWeaponGun);
    state.secondaryWeapon = SavedGun(kSecWeaponGun);
    LoadWeapons();
    populateScrollView(static_cast<int>(weapons.size()));
    ResetMenu();
    StopUpgradeAnimation();
}

// A skin purchase redraws the gun preview through this signal for as long as the shop is enabled.
void ShopManagerNew::OnEnable() { OnBuyWeaponSkin.Connect(*this, &ShopManagerNew::PreviewUpdated); }

// The signal outlives the menu, and a shop that is gone must not hear it.
void ShopManagerNew::OnDisable() { OnBuyWeaponSkin.Disconnect(*this); }

void ShopManagerNew::OnFrame() {
    // Without a statistics manager the medal and cash labels keep their last text; the grenade and
    // armour counts come from the preferences and are refreshed regardless.
    if (const Ref<GameStatisticsManager> statistics = GameStatisticsManager::Instance()) {
        medalLabel->text = std::to_string(statistics->totalMedals);
        cashLabel->text = std::to_string(statistics->totalCash);
    }
    grenadeLabel->text = std::to_string(kGrenades.Get());
    armorLabel->text = std::to_string(kHasArmor.Get());
}

void ShopManagerNew::LoadWeapons() {
    const WeaponProperties& table = WeaponProperties::GetInstance();
    weapons.clear();
    for (const auto& [gun, figures] : table.weaponsConfiguration) {
        // The cap applies in table order, before sorting, so a longer table loses its last entries
        // whatever their display order. A shorter one is logged below and the shop carries on with
        // the guns it has.
        if (std::ssize(weapons) == kWeaponCount) break;
        // One number picks the three pictures: 7 gives Guns/7, WeaponsTrim/7 and Guns/Glow/7_glow.
        const int number = figures.usedGameIndex;
        weapons.push_back({.figures = figures,
                           .gun = gun,
                           .gunImage = Picture(fmt::format("Guns/{}", number)),
                           .gunSkin = Picture(fmt::format("WeaponsTrim/{}", number)),
                           .gunGlow = Picture(fmt::format("Guns/Glow/{}_glow", number))});
    }
    if (std::ssize(weapons) != kWeaponCount) Log::Error("The shop has {} guns of {}", weapons.size(), kWeaponCount);
    SortWeaponsArray();
}

void ShopManagerNew::SortWeaponsArray() {
    // The stable sort keeps guns with an equal order value in table order.
    std::ranges::stable_sort(weapons, {}, [](const ShopWeapon& weapon) { return weapon.figures.order; });
}

// Each tile gets its position in the sorted list as its index, and scrollItems is filled in step.
// PreviewIndex, ScrollToIndex and the tutorial checks in PreviewSelected rely on the two agreeing.
void ShopManagerNew::populateScrollView(int items) {
    if (const Ref<RowLayout> row = ScrollContent->Get<RowLayout>()) row->spacing = shop::StripSpacing(Screen::Size());
    scrollItems.clear();
    for (int p = 0; p < items; ++p) {
        const ShopWeapon& weapon = weapons[p];
        auto& tile = *Spawn(ScrollItem, ScrollContent).Get<WeaponScrollItem>();
        tile.AssignItemProperties(p, weapon, weapon.gunImage, weapon.figures.gunName,
                                  std::to_string(weapon.figures.price), ToLower(weapon.figures.currency),
                                  kWeaponPurchased(weapon.gun).Get() == 1, weapon.figures.usedGameIndex);
        scrollItems.push_back(&tile);
    }
    // Spawns a kit tile whose click runs the given preview method. The kit tiles stay out of
    // scrollItems, which holds guns alone.
    auto spawnKit = [&](std::string_view name, void (ShopManagerNew::*preview)()) {
        SceneObject& kit = Spawn(GScrollItem, ScrollContent);
        kit.SetName(std::string(name));
        kit.Get<Button>()->clicked.Connect(*this, [this, preview] { (this->*preview)(); });
        return kit.Get<GrenadeScrollItem>();
    };
    selectedGrenadeItem = spawnKit("Grenade", &ShopManagerNew::PreviewSelectedGrenade);
    selectedArmorItem = spawnKit("Armor", &ShopManagerNew::PreviewSelectedArmor);
    Log::Info("ARMORLEVEL:{}", kArmorLevel.Get());
    // Has to follow both spawnKit calls, because RefreshScroller writes to the grenade and armour
    // tiles.
    RefreshScroller();

    // The first two gun tiles exist only once spawned, so their animators are filled in here: tile
    // 0 goes to slot 0 and tile 1 to slot 2. The resize makes sure those slots exist without
    // shortening a longer list.
    if (std::ssize(tutorialStateAnimators) < kTutorialStates) tutorialStateAnimators.resize(kTutorialStates);
    for (int tile = 0; tile < std::min<int>(2, items); ++tile) {
        tutorialStateAnimators[tile == 0 ? 0 : 2] = scrollItems[tile]->gunImage->Get<Animator>();
    }
}

void ShopManagerNew::ResetMenu() {
    tutorialState == TutorialState::shop_opened ? DisableFirstPreviewObjects() : EnableFirstPreviewObjects();
    if (kDefaultWeaponsEnabled.Get() == 1 && kFirstLoadTest.Get() == 0) GrantDefaultWeapons();
    if (!scrollItems.empty()) PreviewIndex(0);
}

// Dormant: nothing sets the switch. It gives the first two guns as the loadout, free.
void ShopManagerNew::GrantDefaultWeapons() {
    const SaveBatch batch;
    GameState& state = GameState::GetInstance();
    for (int tile = 0; tile < std::min<int>(2, std::ssize(scrollItems)); ++tile) {
        const AllGuns gun = scrollItems[tile]->Gun();
        kWeaponPurchased(gun).Set(1);
        // Lifts a gun from level 0 alone, so one that was already upgraded keeps its level.
        if (kWeaponLevel(gun).Get() == 0) kWeaponLevel(gun).Set(1);
        (tile == 0 ? state.primaryWeapon : state.secondaryWeapon) = gun;
    }
    kPrimaryWeaponGun.Set(static_cast<int>(state.primaryWeapon));
    kSecWeaponGun.Set(static_cast<int>(state.secondaryWeapon));
    // Closes the condition in ResetMenu, so later resets do not overwrite the player's loadout.
    kFirstLoadTest.Set(1);
    RefreshScroller();
}

void ShopManagerNew::ShowShopMenu() {
    upgradingGrenade = false;  // the menu may have closed a popup behind the shop's back
    shopPanelObj->SetActive(true);
    ResetMenu();
    RefreshScroller();
    if (!scrollItems.empty()) PreviewScrollItem(*scrollItems.front());
}

void ShopManagerNew::HideShopMenu() {
    // Finishing the tutorial's last step lets the shop close in the same call, since the next line
    // reads the state after this update. In other tutorial states the panel stays open.
    if (tutorialState == TutorialState::secondary_confirmed) UpdateTutorialStateTo(TutorialState::shop_closed);
    if (tutorialState == TutorialState::shop_closed) shopPanelObj->SetActive(false);
}

void ShopManagerNew::RefreshScroller() {
    const GameState& state = GameState::GetInstance();
    for (const Ref<WeaponScrollItem>& tile : scrollItems) {
        const bool owned = kWeaponPurchased(tile->Gun()).Get() == 1;
        // The primary slot is tested first, so a gun held in both slots is marked as primary.
        // ShowLoadoutChoice follows the same rule.
        if (tile->Gun() == state.primaryWeapon) {
            tile->EnableSelection(std::string(kPrimary));
        } else if (tile->Gun() == state.secondaryWeapon) {
            tile->EnableSelection(std::string(kSecondary));
        } else {
            tile->DisableSelection();
        }
        tile->AssignPurchasedProperty(owned);
        tile->CalculateStats();
    }
    const WeaponProperties& table = WeaponProperties::GetInstance();
    selectedGrenade = table.GetGrenadeProperties(kGrenadeLevel.Get());
    selectedArmor = table.GetArmorProperties(kArmorLevel.Get());
    // A level missing from the table leaves the kit tile as it was.
    if (selectedGrenade) {
        selectedGrenadeItem->AssignItemProperties(grenadeImage, "Grenade", std::to_string(selectedGrenade->price),
                                                  selectedGrenade->currency);
    }
    if (selectedArmor) {
        selectedArmorItem->AssignItemProperties(armorImage, "Armor", std::to_string(selectedArmor->price),
                                                selectedArmor->currency);
    }
}

// Fills the panel for a gun. The same button and price label serve buying and upgrading: an
// unowned gun shows its price, an owned one its upgrade cost.
void ShopManagerNew::PreviewScrollItem(WeaponScrollItem& item) {
    const ShopWeapon& weapon = *item.weapon;
    const WeaponProperties::Weapons& figures = weapon.figures;
    previewType = PreviewType::weapon;
    gAUpgradeButton->SetActive(false);
    gunImage->picture = weapon.gunImage;
    gunGlow->picture = weapon.gunGlow;
    gunSkin->picture = weapon.gunSkin;
    SetAllShown({gunSkin->Object(), buySkin}, true);
    ShowGunName(*gunName, figures.gunName);
    currentPreviewedWeapon = item.key;
    gAPrice->text = std::to_string(figures.upgradeCost);

    const bool owned = kWeaponPurchased(weapon.gun).Get() == 1;
    const int level = kWeaponLevel(weapon.gun).Get();
    gunPrice->text = std::to_string(owned ? figures.upgradeCost : figures.price);
    for (int mark = 0; mark < std::ssize(weaponLevelImages); ++mark) {
        // An owned gun at level 2 lights marks 0 and 1; an unowned gun lights none.
        weaponLevelImages[mark]->SetActive(owned && mark < level);
    }

    // With maxUpgrades at 3, a gun at level 3 can still be upgraded and one at level 4 cannot.
    const bool buys = !owned || !shop::IsMaxed(figures, level);
    SetAllShown({primaryText->Object().Parent(), secondaryText->Object().Parent()}, owned);
    buyButton->SetActive(buys);
    gunPrice->Object().Parent()->SetActive(buys);  // a gun at its top level has nothing left to sell
    ShowEither(!owned, buyText, upgradeText);
    // ShowEither has just chosen one of the two captions, so a gun at its top level needs both
    // hidden afterwards.
    if (!buys) SetAllShown({buyText, upgradeText}, false);

    PreviewSkins(item);
    ShowEither(shop::IsCash(figures.currency), cashImage, medalImage);

    selectedWeaponItem = &item;
    selectedWeapon = &weapon;
    selectedWeaponIndex = item.index;
    // Refreshes the item's range, damage and accuracy, so it has to come before the bars are
    // worked out from them.
    item.CalculateStats();
    const shop::StatBars bars = shop::BarsOf({item.range, item.damage, item.accuracy});
    rangeSlider->fillAmount = bars.range;
    damageSlider->fillAmount = bars.damage;
    accuracySlider->fillAmount = bars.accuracy;
    ShowLoadoutChoice(weapon.gun);
    statsPanel->SetActive(true);
}

void ShopManagerNew::ShowLoadoutChoice(AllGuns gun) {
    const GameState& state = GameState::GetInstance();
    PaintChoice(primaryText, gun == state.primaryWeapon);
    PaintChoice(secondaryText, gun != state.primaryWeapon && gun == state.secondaryWeapon);
}

// The picture changed is that of the label's parent, which therefore has to carry an Image.
void ShopManagerNew::PaintChoice(const Ref<Label>& text, bool chosen) const {
    text->color = chosen ? Color{1, 1, 1, 1} : unselectedColor;
    text->Object().Parent()->Get<Image>()->picture = chosen ? selectedImage : unselectedImage;
}

void ShopManagerNew::PreviewSelectedGrenade() { ShowGrenadeOrArmor(PreviewType::grenade); }
void ShopManagerNew::PreviewSelectedArmor() { ShowGrenadeOrArmor(PreviewType::armor); }

// Fills the panel for a kit item. Unlike a gun, it can be bought and upgraded side by side, so it
// uses two buttons and two prices, each with its own currency icon. selectedWeaponItem is left
// alone and still names the last gun previewed.
void ShopManagerNew::ShowGrenadeOrArmor(PreviewType type) {
    const bool armor = type == PreviewType::armor;
    previewType = type;
    // Continues the numbering past the guns: with ten guns, the grenade is 10 and the armour 11.
    // NextWeapon and PreviousWeapon step from this value.
    selectedWeaponIndex = std::ssize(scrollItems) + (armor ? 1 : 0);
    gunImage->picture = armor ? armorImage : grenadeImage;
    gunGlow->picture = armor ? armorGlow : grenadeGlow;
    gunName->SetTerm(armor ? "Armor" : "Grenade");

    const int level = armor ? kArmorLevel.Get() : kGrenadeLevel.Get();
    if (armor) Log::Info("ARMORLEVEL:{}", level);
    const WeaponProperties& table = WeaponProperties::GetInstance();
    KitPrices held;
    if (armor) {
        selectedArmor = table.GetArmorProperties(level);
        held = PricesOf(selectedArmor);
    } else {
        selectedGrenade = table.GetGrenadeProperties(level);
        held = PricesOf(selectedGrenade);
    }
    gunPrice->text = std::to_string(held.price);
    gAPrice->text = std::to_string(held.upgradeCost);
    // Skins are for guns: the buttons of the last gun's skin go too.
    SetAllShown({gunSkin->Object(), buySkin, defaultSkinText->Object().Parent(), customSkinText->Object().Parent()},
                false);
    for (int mark = 0; mark < std::ssize(weaponLevelImages); ++mark) weaponLevelImages[mark]->SetActive(mark < level);

    SetAllShown({primaryText->Object().Parent(), secondaryText->Object().Parent(), upgradeText}, false);
    SetAllShown({buyButton, buyText, gunPrice->Object().Parent()}, true);
    // The upgrade button goes at the top level, while the buy button stays, as grenades and armour
    // are also sold by count.
    gAUpgradeButton->SetActive(shop::CanRaiseKitLevel(level));
    ShowEither(shop::IsCash(held.currency), cashImage, medalImage);
    ShowEither(shop::IsCash(held.upgradeCurrency), gAcashImage, gAmedalImage);
    statsPanel->SetActive(false);
}

// Decides whether choosing a tile has an effect. Outside the tutorial it previews straight away;
// during it, shop_opened accepts tile 0 alone and primary_confirmed tile 1 alone, and each moves
// the tutorial on before drawing. States not listed ignore the choice.
void ShopManagerNew::PreviewSelected(WeaponScrollItem& item) {
    switch (tutorialState) {
        case TutorialState::shop_closed: return PreviewScrollItem(item);
        case TutorialState::shop_opened:
            if (item.index != 0) return;
            UpdateTutorialStateTo(TutorialState::primary_selected);
            PreviewScrollItem(item);
            return EnableFirstPreviewObjects();
        case TutorialState::primary_confirmed:
            if (item.index != 1) return;
            UpdateTutorialStateTo(TutorialState::secondary_selected);
            return PreviewScrollItem(item);
        case TutorialState::primary_selected:
        case TutorialState::secondary_selected:
            if (&item == selectedWeaponItem.Get()) PreviewScrollItem(item);  // back from the grenades or armour
            return;
        default: return;
    }
}

// Redraws the last gun even if a kit item is on the panel; RedrawPreview is the one that keeps to
// the current kind.
void ShopManagerNew::PreviewUpdated() {
    Log::Info("PreviewUpdated");
    if (selectedWeaponItem) PreviewScrollItem(*selectedWeaponItem);
}

void ShopManagerNew::RedrawPreview() {
    switch (previewType) {
        case PreviewType::grenade: return PreviewSelectedGrenade();
        case PreviewType::armor: return PreviewSelectedArmor();
        default:
            if (selectedWeaponItem) PreviewScrollItem(*selectedWeaponItem);
    }
}

// Takes a position on the whole strip, guns first, then the grenade, then the armour. The index
// must not be negative, and one beyond the armour also shows the armour.
void ShopManagerNew::PreviewIndex(int index) {
    const int guns = static_cast<int>(scrollItems.size());
    if (index < guns) {
        PreviewScrollItem(*scrollItems[index]);
    } else {
        index == guns ? PreviewSelectedGrenade() : PreviewSelectedArmor();
    }
    // ScrollToIndex looks the tile up in scrollItems, so kit positions must not reach it. The
    // first gun does not scroll the strip either.
    if (index >= 1 && index < guns) ScrollToIndex(index);
}

void ShopManagerNew::NextWeapon() {
    if (tutorialState != TutorialState::shop_closed) return;
    // The armour, at the number of guns plus one, is the last stop: with ten guns, 10 steps to 11
    // and 11 stays. There is no wrapping round.
    if (selectedWeaponIndex < std::ssize(scrollItems) + 1) PreviewIndex(selectedWeaponIndex + 1);
}

void ShopManagerNew::PreviousWeapon() {
    if (tutorialState != TutorialState::shop_closed) return;
    if (selectedWeaponIndex >= 1) PreviewIndex(selectedWeaponIndex - 1);
}

// The scroll view is looked for on the parent of ScrollContent; without one, the preview changes
// and the strip stays still.
void ShopManagerNew::ScrollToIndex(int index) {
    if (const Ref<ScrollView> strip = ScrollContent->Parent()->Get<ScrollView>()) {
        strip->ScrollTo(scrollItems[index]->Object());
    }
}

// The preview methods set the glow's picture even while it is hidden, so switching the object on
// is enough to show the right one.
void ShopManagerNew::StartUpgradeAnimation() { gunGlow->Object().SetActive(true); }

void ShopManagerNew::StopUpgradeAnimation() {
    gunGlow->Object().SetActive(false);
    SetShown(upgradeParticles, false);
}

}  // namespace korvane
