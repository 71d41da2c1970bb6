// Buying, upgrading and the loadout.

#include <cmath>

#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shop/weapons/ShopManagerNew.h"
#include "state/GameState.h"
#include "state/Prefs.h"
#include "state/statistics/GameStatisticsManager.h"

namespace korvane {
namespace {

constexpr std::string_view kArmorName = "Armor", kGrenadeName = "Grenade";

// Returns the saved preference itself, not the copy in the statistics, so the caller can both read
// and write it. Whatever `shop::IsCash` does not accept is treated as medals.
const Pref<int>& BalanceOf(std::string_view currency) {
    return shop::IsCash(currency) ? kStatsTotalCash : kStatsTotalMedals;
}

// Rounds up, so a gain of 0.2 reads "1" and one of exactly 4 reads "4"; no change at all gives
// "0".
std::string Gain(float next, float now) { return std::to_string(static_cast<int>(std::ceil(next - now))); }

}  // namespace

// False while no gun is chosen, so callers may ask before anything has been selected. Only a
// stored 1 counts as owned.
bool ShopManagerNew::IsWeaponOwned() const {
    return selectedWeapon && kWeaponPurchased(selectedWeapon->gun).Get() == 1;
}

bool ShopManagerNew::TutorialAllows(std::initializer_list<TutorialState> states) const {
    return std::ranges::find(states, tutorialState) != states.end();
}

// Records the charge even when the balance falls short, because the popup for a short balance
// shows the same amount and currency. The balance compared here is the copy in the statistics;
// `LiveBalanceCovers` is the test against the saved one.
bool ShopManagerNew::ChargeFor(int amount, const std::string& currency) {
    const GameStatisticsManager& statistics = *GameStatisticsManager::Instance();
    currencyAvailable = shop::IsCash(currency) ? statistics.totalCash : statistics.totalMedals;
    currencyRequired = amount;
    currencyType = currency;
    return currencyAvailable >= currencyRequired;
}

// Buys nothing: it fills the pending charge with the price of a gun not yet owned, or with the
// upgrade cost of an owned one, and tells whether the balance covers it. `selectedWeapon` must be
// set.
bool ShopManagerNew::PurchasingWeapon() {
    const WeaponProperties::Weapons& figures = selectedWeapon->figures;
    if (!IsWeaponOwned()) return ChargeFor(figures.price, figures.currency);
    // At the top level there is no next price, so the charge fields keep their last values and the
    // answer is about those. `PriceTheChoice` therefore tests for the top level before it relies
    // on this method.
    if (shop::IsMaxed(figures, kWeaponLevel(selectedWeapon->gun).Get())) return currencyAvailable >= currencyRequired;
    return ChargeFor(figures.upgradeCost, figures.upgradeCurrency);
}

// The optional is read without a test, here and in the three methods below, so the grenades or the
// armour must have been chosen first.
bool ShopManagerNew::PurchasingGrenade() { return ChargeFor(selectedGrenade->price, selectedGrenade->currency); }
bool ShopManagerNew::PurchasingArmor() { return ChargeFor(selectedArmor->price, selectedArmor->currency); }

bool ShopManagerNew::UpgradingGrenade() {
    if (!shop::CanRaiseKitLevel(kGrenadeLevel.Get())) return currencyAvailable >= currencyRequired;
    return ChargeFor(selectedGrenade->upgradeCost, selectedGrenade->upgradeCurrency);
}

bool ShopManagerNew::UpgradingArmor() {
    if (!shop::CanRaiseKitLevel(kArmorLevel.Get())) return currencyAvailable >= currencyRequired;
    return ChargeFor(selectedArmor->upgradeCost, selectedArmor->upgradeCurrency);
}

// `upgradingGrenade` picks between the price of one more piece and the cost of the next level, for
// the armour as well as the grenades.
bool ShopManagerNew::KitCheck(bool armor) {
    if (upgradingGrenade) return armor ? UpgradingArmor() : UpgradingGrenade();
    return armor ? PurchasingArmor() : PurchasingGrenade();
}

// The buy button ends here, and so does the kit's upgrade button through `ConfirmGrenadeUpgrade`.
// While the tutorial waits for a gun to be bought, it purchases at once without a popup; in the
// other tutorial states the press does nothing.
void ShopManagerNew::ConfirmPurchasePopup() {
    if (TutorialAllows({TutorialState::primary_selected, TutorialState::secondary_selected})) {
        // The tutorial buys the gun that it points at, even while the grenades or the armour are shown.
        if (previewType != PreviewType::weapon && selectedWeaponItem) PreviewScrollItem(*selectedWeaponItem);
        PurchasingWeapon();
        // The result of the check above is not needed, since `Purchase` prices the choice again
        // and tests the saved balance itself.
        return Purchase();
    }
    if (tutorialState != TutorialState::shop_closed) return;

    // The grenades and the armour use the purchase popup for a higher level too; the upgrade popup
    // compares a gun's bars and is kept for guns.
    if (previewType != PreviewType::weapon) {
        (KitCheck(previewType == PreviewType::armor) ? confirmPurchase : notEnoughMedals)->SetActive(true);
    } else if (!PurchasingWeapon()) {
        notEnoughMedals->SetActive(true);
    } else if (IsWeaponOwned()) {
        confirmUpgrade->SetActive(true);
        SetUpgradeSliderValues();
    } else {
        confirmPurchase->SetActive(true);
    }
    // Comes after the checks above, because they fill the amount and the currency that this call
    // and the next one display.
    ShowPendingCharge();
    CheckAndSetAdButtonState();
}

void ShopManagerNew::ShowPendingCharge() {
    // The picture is taken from the preview, so the popups show whatever is previewed, including a
    // gun with its skin applied.
    for (const Ref<Image>& picture : chargePictures) picture->picture = gunImage->picture;
    for (const Ref<Label>& text : chargeTexts) text->text = std::to_string(currencyRequired);
    const bool cash = shop::IsCash(currencyType);
    SetAllShown(chargeCashIcons, cash);
    SetAllShown(chargeMedalIcons, !cash);
}

void ShopManagerNew::ConfirmGrenadeUpgrade() {
    // Has to be set before the popup opens, since `KitCheck` reads it there and again when the
    // player confirms. Closing a popup or finishing `Purchase` clears it.
    upgradingGrenade = true;
    ConfirmPurchasePopup();
}

// The charge is worked out again from what is chosen now, and tested against the saved balance: a second press, or
// a press on a gun at its top level, can then neither overdraw nor pay for nothing.
void ShopManagerNew::Purchase() {
    // The statistics are refreshed from the preferences first, because `ChargeFor` takes the
    // available balance from them.
    GameStatisticsManager& statistics = *GameStatisticsManager::Instance();
    statistics.totalCash = kStatsTotalCash.Get();
    statistics.totalMedals = kStatsTotalMedals.Get();
    // The order matters: `PriceTheChoice` fills the amount and currency that `LiveBalanceCovers`
    // then compares, and a refusal skips the second test.
    if (PriceTheChoice() && LiveBalanceCovers()) {
        const SaveBatch together;  // the charge, the goods and the loadout reach the disk as one
        Charge();
        StartUpgradeAnimation();
        GrantPendingGoods();
        // Closing a popup clears `upgradingGrenade`, so the goods must be granted before this. In
        // the tutorial's buying states either call only clears the flag, and the tutorial moves on
        // afterwards in `HandOverAfterPurchase`.
        IsOpen(confirmPurchase) ? VanishConfirmPurchase() : VanishConfirmUpgrade();
        HandOverAfterPurchase();
    }
    RefreshScroller();
    RedrawPreview();
    // A refused purchase closes no popup, so the flag is cleared here as well; left set, the next
    // purchase of a grenade would be priced as an upgrade.
    upgradingGrenade = false;
}

bool ShopManagerNew::PriceTheChoice() {
    if (previewType == PreviewType::weapon) {
        // The top level is ruled out before pricing, as `PurchasingWeapon` would leave an earlier
        // charge in place for it.
        if (!selectedWeapon ||
            (IsWeaponOwned() && shop::IsMaxed(selectedWeapon->figures, kWeaponLevel(selectedWeapon->gun).Get()))) {
            return false;
        }
        PurchasingWeapon();
        return true;
    }
    const bool armor = previewType == PreviewType::armor;
    if (upgradingGrenade && !shop::CanRaiseKitLevel((armor ? kArmorLevel : kGrenadeLevel).Get())) return false;
    // Called for the charge it records; whether the balance covers it is left to
    // `LiveBalanceCovers`.
    KitCheck(armor);
    return true;
}

bool ShopManagerNew::LiveBalanceCovers() const { return BalanceOf(currencyType).Get() >= currencyRequired; }

// Takes the amount from the saved balance and then copies the result to the statistics, so the two
// agree: with 500 saved and 300 required, both end at 200. It has no floor of its own, so
// `LiveBalanceCovers` must have passed.
void ShopManagerNew::Charge() {
    const Pref<int>& balance = BalanceOf(currencyType);
    balance.Set(balance.Get() - currencyRequired);
    SavePreferences();
    GameStatisticsManager& statistics = *GameStatisticsManager::Instance();
    (shop::IsCash(currencyType) ? statistics.totalCash : statistics.totalMedals) = balance.Get();
}

// Hands over what `Charge` has just been paid for. It relies on the preview type, the choice and
// `upgradingGrenade` being the same as when the price was worked out.
void ShopManagerNew::GrantPendingGoods() {
    const AnalyticsManager& analytics = AnalyticsManager::GetInstance();
    if (previewType != PreviewType::weapon) {
        const bool armor = previewType == PreviewType::armor;
        const std::string name(armor ? kArmorName : kGrenadeName);
        if (upgradingGrenade) {
            const Pref<int>& level = armor ? kArmorLevel : kGrenadeLevel;
            if (shop::CanRaiseKitLevel(level.Get())) {
                level.Add(1);
                if (armor) Log::Info("ARMORLEVELNEW:{}", level.Get());
                analytics.WeaponUpgrade(name, level.Get());
            }
        } else {
            (armor ? kHasArmor : kGrenades).Add(1);
            analytics.WeaponBuy(name);
        }
    } else {
        const AllGuns gun = selectedWeapon->gun;
        const std::string& name = selectedWeapon->figures.gunName;
        // Ownership is read before it is written, which is what tells an upgrade from a first
        // purchase. The level is reported before it is raised, hence the `+ 1`: a gun at level 2
        // is reported as 3 and then stored as 3.
        if (IsWeaponOwned()) {
            analytics.WeaponUpgrade(name, kWeaponLevel(gun).Get() + 1);
        } else {
            kWeaponPurchased(gun).Set(1);
            analytics.WeaponBuy(name);
        }
        // Runs for a first purchase too, so a gun whose stored level is 0 stands at level 1 once
        // bought.
        kWeaponLevel(gun).Add(1);
    }
    SavePreferences();
}

// Puts the gun just paid for into the loadout; the grenades and the armour have no place there.
// Outside the tutorial an upgraded gun goes to the primary place just as a new one does.
void ShopManagerNew::HandOverAfterPurchase() {
    if (previewType != PreviewType::weapon) return;
    switch (tutorialState) {
        case TutorialState::shop_closed: return SelectPrimary();
        case TutorialState::primary_selected:
            // The state has to advance first, because `SelectPrimary` accepts `primary_confirmed`
            // but not `primary_selected`.
            UpdateTutorialStateTo(TutorialState::primary_confirmed);
            return SelectPrimary();
        case TutorialState::secondary_selected:
            UpdateTutorialStateTo(TutorialState::secondary_confirmed);
            // Equipping the gun already moves the tutorial to `shop_closed`. The call after it
            // then finds that state as the previous one, so the training is not started a second
            // time.
            SelectSecondary();
            return UpdateTutorialStateTo(TutorialState::shop_closed);
        default: return;
    }
}

// Tells the menu and hides the popup only in the listed states, which leave out those where a gun
// is still to be bought. The upgrade flag is cleared in every state.
void ShopManagerNew::VanishConfirmPurchase() {
    if (TutorialAllows(
            {TutorialState::primary_confirmed, TutorialState::secondary_confirmed, TutorialState::shop_closed})) {
        if (const Ref<GUIManager> menu = GUIManager::Instance()) menu->GunBuy();
        confirmPurchase->SetActive(false);
    }
    upgradingGrenade = false;
}

void ShopManagerNew::VanishConfirmUpgrade() {
    if (TutorialAllows(
            {TutorialState::primary_confirmed, TutorialState::secondary_confirmed, TutorialState::shop_closed})) {
        if (const Ref<GUIManager> menu = GUIManager::Instance()) menu->GunUpgrade();
        confirmUpgrade->SetActive(false);
    }
    upgradingGrenade = false;
}

void ShopManagerNew::vanishNotEnough() {
    notEnoughMedals->SetActive(false);
    upgradingGrenade = false;
}

void ShopManagerNew::SelectPrimary() {
    if (TutorialAllows({TutorialState::shop_closed, TutorialState::primary_confirmed})) ChooseLoadout(true);
}

void ShopManagerNew::SelectSecondary() {
    if (TutorialAllows({TutorialState::secondary_confirmed, TutorialState::shop_closed})) ChooseLoadout(false);
}

// A gun that holds the other place swaps with the one in this place.
void ShopManagerNew::ChooseLoadout(bool primary) {
    if (IsWeaponOwned()) {
        GameState& state = GameState::GetInstance();
        // References into the game state, so the assignment or swap below changes the loadout
        // directly.
        AllGuns& place = primary ? state.primaryWeapon : state.secondaryWeapon;
        AllGuns& other = primary ? state.secondaryWeapon : state.primaryWeapon;
        // With A as primary and B as secondary, choosing B as primary gives B and A. Plain
        // assignment would leave B in both places.
        if (selectedWeapon->gun == other) {
            std::swap(place, other);
        } else {
            place = selectedWeapon->gun;
        }
        EquipPrimarySecondary();
    }
    RefreshScroller();
    if (selectedWeaponItem) PreviewScrollItem(*selectedWeaponItem);
}

// Saves both places, since a swap changes both.
void ShopManagerNew::EquipPrimarySecondary() {
    const GameState& state = GameState::GetInstance();
    // The gun is stored as its enumerator's number, so reordering `AllGuns` would change what
    // saved loadouts mean.
    kPrimaryWeaponGun.Set(static_cast<int>(state.primaryWeapon));
    kSecWeaponGun.Set(static_cast<int>(state.secondaryWeapon));
    if (tutorialState == TutorialState::secondary_confirmed) UpdateTutorialStateTo(TutorialState::shop_closed);
}

// Needs a selected tile whose current figures have been calculated, and a preview already drawn,
// because the "now" bars are copied from the preview's own.
void ShopManagerNew::SetUpgradeSliderValues() {
    rangeSliderPop->fillAmount = rangeSlider->fillAmount;
    damageSliderPop->fillAmount = damageSlider->fillAmount;
    accuracySliderPop->fillAmount = accuracySlider->fillAmount;
    const WeaponScrollItem& tile = *selectedWeaponItem;
    const shop::GunStats next{tile.CalculateNextLevelRange(), tile.CalculateNextLevelDamage(),
                              tile.CalculateNextLevelAccuracy()};
    const shop::StatBars bars = shop::BarsOf(next);
    rangeSliderPopUpgrade->fillAmount = bars.range;
    damageSliderPopUpgrade->fillAmount = bars.damage;
    accuracySliderPopUpgrade->fillAmount = bars.accuracy;
    rangeNumUpgrade->text = Gain(next.range, tile.range);
    damageNumUpgrade->text = Gain(next.damage, tile.damage);
    const std::string accuracyGain = Gain(next.accuracy, tile.accuracy);
    // An accuracy gain of nothing is left blank, while range and damage would show "0".
    accuracyNumUpgrade->text = accuracyGain == "0" ? "" : accuracyGain;
}

}  // namespace korvane
