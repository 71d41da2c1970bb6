#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/Signal.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "shop/weapons/ShopTiles.h"

namespace korvane {

class Animator;
class Image;
class Label;
class RowLayout;

/// The weapon shop, a panel of the main menu: a strip of the twelve guns, the grenades and the armour, a preview of
/// the chosen one with its figures, and buying, upgrading, the loadout and skins. It sits on the menu's object beside
/// `GUIManager` and `Tutorial`, and leads a new player through buying the first two guns. Everything it sells is kept
/// in the preferences, so it holds nothing that must be saved.
class ShopManagerNew : public Component {
public:
    enum class PreviewType { weapon, grenade, armor, none };
    enum class TutorialState {
        shop_opened,          ///< the first tile is to be picked
        primary_selected,     ///< the first gun is to be bought
        primary_confirmed,    ///< the second tile is to be picked
        secondary_selected,   ///< the second gun is to be bought
        secondary_confirmed,  ///< equipping the second gun ends it
        shop_closed,          ///< no tutorial
        not_started,          ///< a new player who has not opened the shop
    };
    static constexpr int kTutorialStates = 7;
    static constexpr int kWeaponCount = 12;

    /// A skin was won; an open shop shows it. The reward code calls `DoOnBuyWeaponSkin`.
    static inline Signal<> OnBuyWeaponSkin;
    static void DoOnBuyWeaponSkin() { OnBuyWeaponSkin.Raise(); }

    /// The shop of the menu scene, or null.
    static Ref<ShopManagerNew> Find();

    Ref<SceneObject> shopPanelObj;
    Ref<SceneObject> ScrollContent;  ///< the strip's content, with a row layout
    Template ScrollItem, GScrollItem;
    Picture grenadeImage, armorImage, grenadeGlow, armorGlow;

    List<ShopWeapon> weapons;  ///< by their order in the shop; at most `kWeaponCount`

    // The preview.
    Ref<Image> gunImage, gunGlow, gunSkin;
    Ref<SceneObject> buySkin;
    Ref<Label> gunName;
    Ref<Image> rangeSlider, damageSlider, accuracySlider;

    // The upgrade popup: the bars now, the bars after it, and the gains.
    Ref<Image> rangeSliderPop, damageSliderPop, accuracySliderPop;
    Ref<Image> rangeSliderPopUpgrade, damageSliderPopUpgrade, accuracySliderPopUpgrade;
    Ref<Label> rangeNumUpgrade, damageNumUpgrade, accuracyNumUpgrade;

    Ref<SceneObject> statsPanel, upgradeText, buyText, buyButton;
    Ref<Label> gunPrice;
    Ref<SceneObject> medalImage, cashImage;
    Ref<SceneObject> gAUpgradeButton;  ///< raises the level of the grenades or the armour
    Ref<Label> gAPrice;
    Ref<SceneObject> gAmedalImage, gAcashImage;
    List<Ref<SceneObject>> weaponLevelImages;

    List<Ref<WeaponScrollItem>> scrollItems;

    /// Texts of the loadout and skin buttons; each button is its text's parent.
    Ref<Label> primaryText, secondaryText;
    Picture selectedImage, unselectedImage;
    Color unselectedColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Label> defaultSkinText, customSkinText;

    Ref<Label> medalLabel, cashLabel, grenadeLabel, armorLabel;
    Ref<SceneObject> confirmPurchase, confirmUpgrade, notEnoughMedals;  ///< the last serves either currency
    /// The popups' video buttons, each with a text for its amount.
    List<Ref<SceneObject>> medalButtonsInPopup, cashButtonsInPopup;
    List<Ref<Image>> adButtonImages;
    /// What the popups show of the pending charge: the picture of the goods, the amount and its currency.
    List<Ref<Image>> chargePictures;
    List<Ref<Label>> chargeTexts;
    List<Ref<SceneObject>> chargeCashIcons, chargeMedalIcons;

    // What is chosen: a gun's tile (0 to 11), the grenades (12) or the armour (13).
    const ShopWeapon* selectedWeapon = nullptr;
    Ref<WeaponScrollItem> selectedWeaponItem;
    int selectedWeaponIndex = -1;
    Ref<GrenadeScrollItem> selectedGrenadeItem, selectedArmorItem;
    std::optional<WeaponProperties::Grenade> selectedGrenade;
    std::optional<WeaponProperties::Armor> selectedArmor;

    float maxRange = shop::kMaxRange;
    float maxDamage = shop::kMaxDamage;

    List<Ref<SceneObject>> firstPreviewObjects;
    PreviewType previewType = PreviewType::weapon;
    TutorialState tutorialState = TutorialState::shop_closed;
    std::string currentPreviewedWeapon;  ///< the gun last previewed
    Ref<SceneObject> upgradeParticles;

    // The charge that the buy or upgrade button has put before the player.
    int currencyRequired = 0;
    int currencyAvailable = 0;
    std::string currencyType{kSoftCurrency};
    bool upgradingGrenade = false;  ///< the grenades' or armour's level, rather than one more of them

    /// By tutorial state; entries may be empty. The first and the third are the first two tiles' pictures.
    List<Ref<Animator>> tutorialStateAnimators;
    List<Ref<Animator>> tutorialStateArrows;
    List<Ref<SceneObject>> firstPreviewObjectsToShow;

    // Opened and closed by the menu.
    void ShowShopMenu();
    /// Stays open while the tutorial runs.
    void HideShopMenu();

    // The strip and the preview.
    void RefreshScroller();
    void PreviewScrollItem(WeaponScrollItem& item);
    void PreviewSelected(WeaponScrollItem& item);
    void PreviewSelectedGrenade();
    void PreviewSelectedArmor();
    void PreviewUpdated();
    void NextWeapon();
    void PreviousWeapon();
    void StartUpgradeAnimation();
    void StopUpgradeAnimation();

    // Buying and the loadout.
    void ConfirmPurchasePopup();
    void ConfirmGrenadeUpgrade();
    void Purchase();
    void VanishConfirmPurchase();
    void VanishConfirmUpgrade();
    void vanishNotEnough();
    void SelectPrimary();
    void SelectSecondary();
    void EquipPrimarySecondary();
    bool PurchasingWeapon();
    bool PurchasingGrenade();
    bool UpgradingGrenade();
    bool PurchasingArmor();
    bool UpgradingArmor();

    // The tutorial.
    void UpdateTutorialStateTo(TutorialState tState);
    void EnableFirstPreviewObjects();
    void DisableFirstPreviewObjects();

    // Skins and videos.
    void PreviewSkins(WeaponScrollItem& item);
    void SetCustomSkin();
    void SetDefaultSkin();
    void WatchAdToGetSkin();
    void CheckAndSetAdButtonState();
    void ShowRewardedAdIfAvailable();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void LoadWeapons();
    void SortWeaponsArray();
    void populateScrollView(int items);
    void ResetMenu();
    void GrantDefaultWeapons();
    void ShowGrenadeOrArmor(PreviewType type);
    void ShowLevelMarks(int level, bool shown);
    void ShowLoadoutChoice(AllGuns gun);
    /// White on the chosen picture, or the unchosen colour and picture.
    void PaintChoice(const Ref<Label>& text, bool chosen) const;
    void ScrollToIndex(int index);
    void PreviewIndex(int index);
    void RedrawPreview();
    bool ChargeFor(int amount, const std::string& currency);
    bool KitCheck(bool armor);
    /// Fills the pending charge for one more of what is chosen; false when it is at its top level.
    bool PriceTheChoice();
    bool LiveBalanceCovers() const;
    void Charge();
    void GrantPendingGoods();
    void HandOverAfterPurchase();
    void SetUpgradeSliderValues();
    void ShowPendingCharge();
    void ChooseLoadout(bool primary);
    bool IsWeaponOwned() const;
    bool TutorialAllows(std::initializer_list<TutorialState> states) const;
};

KORVANE_ENUM(ShopManagerNew::PreviewType, weapon, grenade, armor, none);
KORVANE_ENUM(ShopManagerNew::TutorialState, shop_opened, primary_selected, primary_confirmed, secondary_selected,
             secondary_confirmed, shop_closed, not_started);

}  // namespace korvane
