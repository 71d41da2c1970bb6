// Skins won by watching a video, and the videos that top up a short balance.

#include "frontend/Showing.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shop/weapons/ShopManagerNew.h"
#include "shop/weapons/ShopVideos.h"
#include "state/GameState.h"
#include "state/Prefs.h"

namespace korvane {
namespace {

constexpr Color kBright{1, 1, 1, 1};
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 0.5f};

void ShowAmount(const List<Ref<SceneObject>>& buttons, bool shown, int amount) {
    for (const Ref<SceneObject>& button : buttons) {
        button->SetActive(shown);
        // Hidden children are included because the button may just have been switched off; the
        // search would otherwise pass over its text.
        if (const Ref<Label> text = button->GetInChildren<Label>(Inactive::Include))
            text->text = std::to_string(amount);
    }
}

}  // namespace

// Two separate facts decide the view. Whether the skin is won chooses between the default and
// custom buttons and the offer with the skin's picture; whether it is applied chooses the gun's
// picture and which button is highlighted.
void ShopManagerNew::PreviewSkins(WeaponScrollItem& item) {
    const ShopWeapon& weapon = *item.weapon;
    const bool won = kSkinPurchased(weapon.gun).Get() == 1;
    SetAllShown({defaultSkinText->Object().Parent(), customSkinText->Object().Parent()}, won);
    SetAllShown({buySkin, gunSkin->Object()}, !won);

    const bool applied = kIsCustomSkinned(weapon.gun).Get() == 1;
    gunImage->picture = applied ? weapon.gunSkin : weapon.gunImage;
    PaintChoice(customSkinText, applied);
    PaintChoice(defaultSkinText, !applied);
}

void ShopManagerNew::SetCustomSkin() {
    // The gun is found by the name last previewed. A name that is no gun stores nothing, and the
    // preview is still redrawn.
    if (const auto gun = ParseEnum<AllGuns>(currentPreviewedWeapon)) kIsCustomSkinned(*gun).Set(1);
    PreviewUpdated();
}

void ShopManagerNew::SetDefaultSkin() {
    if (const auto gun = ParseEnum<AllGuns>(currentPreviewedWeapon)) kIsCustomSkinned(*gun).Set(0);
    PreviewUpdated();
}

// The ad manager decides whether a video can play.
void ShopManagerNew::WatchAdToGetSkin() {
    // The gun's name doubles as the name of its reward, so a gun's skin can be won only if
    // `AdRewardType` has an enumerator of the same name; otherwise the press does nothing.
    if (const auto kind = ParseEnum<AdRewardType>(currentPreviewedWeapon)) {
        shop::ShowRewardedAd(*kind, GameState::cashRewardAmount);
    }
}

// Relies on `currencyType` from the charge last worked out, so it must follow the price check. The
// buttons are only dimmed here, not disabled; `ShowRewardedAdIfAvailable` tests the same two
// conditions when pressed.
void ShopManagerNew::CheckAndSetAdButtonState() {
    const bool offered = shop::IsRewardedAvailable() && tutorialState == TutorialState::shop_closed;
    for (const Ref<Image>& image : adButtonImages) image->color = offered ? kBright : kDimmed;
    const bool cash = shop::IsCash(currencyType);
    ShowAmount(cashButtonsInPopup, cash, GameState::cashRewardAmount);
    ShowAmount(medalButtonsInPopup, !cash, GameState::medalsRewardAmount);
}

void ShopManagerNew::ShowRewardedAdIfAvailable() {
    if (!shop::IsRewardedAvailable() || tutorialState != TutorialState::shop_closed) return;
    const bool cash = shop::IsCash(currencyType);
    shop::ShowRewardedAd(cash ? AdRewardType::low_currency_cash : AdRewardType::low_currency_medals,
                         cash ? GameState::cashRewardAmount : GameState::medalsRewardAmount);
    // Which popup the press came from is not tracked, so all three are closed; this also drops a
    // pending kit upgrade.
    VanishConfirmPurchase();
    VanishConfirmUpgrade();
    vanishNotEnough();
}

}  // namespace korvane
