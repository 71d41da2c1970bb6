/*
 * Fills the tiles of the shop's strip and works out each gun's figures from its stored level. A
 * gun's tile must be given its properties first, since that binds the `ShopWeapon` which the
 * calculations read. The current figures are cached in the tile and have to be calculated again
 * after a level changes, while those of the next level are worked out on each call. A press is
 * passed to the shop found in the scene, which does the selecting. The end of the shop's glow
 * animation reaches it the same way.
 */
#include "shop/weapons/ShopTiles.h"

#include "frontend/Showing.h"
#include "platform/animation/StateHook.h"
#include "platform/scene/Registration.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shop/weapons/ShopManagerNew.h"
#include "state/Prefs.h"
#include "state/Translate.h"

namespace korvane {
namespace {

/// Ends the glow of an upgrade when the shop's glow animation leaves its state.
class PreviewGlowAnimation : public StateHook {
    // The state can be left when the shop is no longer in the scene, hence the test.
    void OnStateExit(Animator&) const override {
        if (const Ref<ShopManagerNew> shop = ShopManagerNew::Find()) shop->StopUpgradeAnimation();
    }
};
KORVANE_STATE_HOOK(PreviewGlowAnimation);

void ShowCurrency(bool cash, const Ref<SceneObject>& cashImage, const Ref<SceneObject>& medalImage) {
    ShowEither(cash, cashImage, medalImage);
}

}  // namespace

KORVANE_COMPONENT(WeaponScrollItem,
                  FIELDS(gunImage, gunName, gunPrice, medalImage, cashImage, lockImage, ownedMark, selectionText, index,
                         key, damage, range, accuracy),
                  OPERATIONS(CalculateStats, CalculateNextLevelRange, CalculateNextLevelDamage,
                             CalculateNextLevelAccuracy, EnableSelection, DisableSelection, Pressed));
KORVANE_COMPONENT(GrenadeScrollItem, FIELDS(gunImage, gunName, gunPrice, medalImage, cashImage));

// Only the address of `wP` is kept, so that entry must stay where it is for as long as the tile
// uses it. `i` is the tile's place in the strip, while `actualIndex` is the gun's number in
// `AllGuns`; the two need not agree.
void WeaponScrollItem::AssignItemProperties(int i, const ShopWeapon& wP, const Picture& gImage,
                                            const std::string& gName, const std::string& gPrice,
                                            const std::string& currency, bool purchased, int actualIndex) {
    index = i;
    weapon = &wP;
    key = NameOf(static_cast<AllGuns>(actualIndex));
    Object().SetName(key);
    gunImage->picture = gImage;
    ShowGunName(*gunName, gName);
    gunPrice->text = gPrice;
    ShowCurrency(shop::LooksLikeCash(currency), cashImage, medalImage);
    AssignPurchasedProperty(purchased);
}

void WeaponScrollItem::AssignPurchasedProperty(bool purchased) {
    SetShown(lockImage, !purchased);
    SetShown(ownedMark, purchased);
    // The parent holds the whole price, so hiding it removes the amount and the currency icon
    // together.
    cashImage->Parent()->SetActive(!purchased);
}

// Must run again after an upgrade, because the upgrade popup subtracts these cached figures from
// those of the next level.
void WeaponScrollItem::CalculateStats() {
    const shop::GunStats stats = shop::StatsAtLevel(weapon->figures, kWeaponLevel(Gun()).Get());
    range = stats.range;
    damage = stats.damage;
    accuracy = stats.accuracy;
}

// Reads one level past the stored one, so a gun at level 3 gives the figures of level 4. The top
// level is not tested here, and the cached figures are left alone.
shop::GunStats WeaponScrollItem::NextLevel() const {
    return shop::StatsAtLevel(weapon->figures, kWeaponLevel(Gun()).Get() + 1);
}

float WeaponScrollItem::CalculateNextLevelRange() const { return NextLevel().range; }
float WeaponScrollItem::CalculateNextLevelDamage() const { return NextLevel().damage; }
float WeaponScrollItem::CalculateNextLevelAccuracy() const { return NextLevel().accuracy; }

void WeaponScrollItem::EnableSelection(const std::string& textString) {
    selectionText->SetTerm(textString);  // and it follows a change of language while the shop is open
    selectionText->Object().Parent()->SetActive(true);
}

void WeaponScrollItem::DisableSelection() { selectionText->Object().Parent()->SetActive(false); }

void WeaponScrollItem::Pressed() {
    if (const Ref<ShopManagerNew> shop = ShopManagerNew::Find()) shop->PreviewSelected(*this);
}

void GrenadeScrollItem::AssignItemProperties(const Picture& gImage, const std::string& gName, const std::string& gPrice,
                                             const std::string& currency) {
    gunImage->picture = gImage;
    gunName->SetTerm(gName);  // an English term
    gunPrice->text = gPrice;
    ShowCurrency(shop::LooksLikeCash(currency), cashImage, medalImage);
}

void ShowGunName(Label& label, const std::string& name) {
    // The name is looked up first, so that one without an entry is written as plain text rather
    // than set as a term.
    if (Localisation::HasTerm(name)) {
        label.SetTerm(name);
    } else {
        label.text = name;
    }
}

}  // namespace korvane
