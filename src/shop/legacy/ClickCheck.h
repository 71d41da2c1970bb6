#pragma once

#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/List.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace korvane {

/// What a loadout-shop tile tells about its gun.
struct GunDescription {
    std::string Name;
    Picture GunImage;
    int Price = 0;
    float Accuracy = 0, Damage = 0, Range = 0;
    bool Purchased = false;
    int Equipped = 0;

    void PopulateDescription(std::string name, Picture image, int price, float accuracy, float damage, float range);
    void OnGunPurchase(bool purchased) { Purchased = purchased; }
    void OnGunEquip(int equipped) { Equipped = equipped; }
};

/// Holds a gun's picture for whatever shows it.
class GetGunSprite : public Component {
public:
    Picture GunImage;
};

/// A tile of the loadout shop's strip. Its gun type is its tile number: 0 to 10 the guns, 11 the grenade, 12 the
/// armour.
struct GunInterface {
    enum class GunType {
        M1911,
        MP_5,
        AK47,
        Shotgun,
        M4,
        Sniper_1,
        Uzi,
        Sniper_2,
        SWAT,
        FNP90,
        DSR50Sniper,
        Grenade,
        Armor
    };

    int thisGun = 0;
    Picture gunImage;
    std::string GunPriceText;
    bool purchased = false;
    GunDescription DescComponent;

    void populateGunDesctription(int price, float accuracy, float damage, float range);
    void onGunPurchase(bool _purchased);
    void onGunEquip(int _equip) { DescComponent.OnGunEquip(_equip); }
};

/// The older loadout shop: a strip of tiles, a preview with three bars and a buy control, the primary and secondary
/// slots, a two-step armour upgrade, and two legendary guns that open after the first mode's fiftieth mission.
class ClickCheck : public Component {
public:
    enum class clickState { none, casePrimary, caseSecondary };

    struct WeaponStats {
        float accuracy = 0, damage = 0, range = 0;  ///< bar fills, 0 to 1
    };
    struct WeaponStructure {
        std::string name;
        Picture WeaponImage;
        int price = 0;
        WeaponStats stats;
    };

    List<WeaponStructure> WeaponList;
    List<int> ArmorUpgradePrices;
    Picture background;

    // Read by the driver.
    clickState state = clickState::none;
    int selectedWeapon = 0;
    bool confirmPurchase = false;
    bool notEnoughMedals = false;
    bool legendaryLock = false;
    // Which of the preview's two panels shows: the gun's three bars, or the armour's upgrade.
    bool StatsPanel = true;
    bool StatsArmor = false;

    /// The developer's purchase: the selected gun becomes owned, and the balance nought.
    void ForceBuySelectedWeapon();
    void Click(int tile);
    void ConfirmPurchasePopup(bool activate);
    void VanishConfirmPurchase();
    void Purchase();
    void UpgradeArmor();
    void vanishNotEnough();
    void SelectPrimary();
    void SelectSecondary();
    void EquipPrimarySecondary();

private:
    void OnCreate() override;
    void OnImmediateDraw() override;

    void populateScrollView(int items);
    void ResetMenu();
    void GunPreview(int tile);
    void UpdateArmorUpgradeGUI();
    /// Tells the menu tutorial, where there is one, of a step of the first purchases.
    void ReportTutorial(int step) const;
    void ReportTutorial(int tileZeroStep, int tileOneStep) const;
    void WriteLoadout() const;
    void DrawPreview();
    void DrawSlots();

    std::vector<GunInterface> tiles;
    bool previewPurchase = false;
    bool primaryFilled = false;
    bool secondaryFilled = false;
    std::string armorUpgradePrice;
    float upgrade = 0;
};
KORVANE_ENUM(ClickCheck::clickState, none, casePrimary, caseSecondary);

}  // namespace korvane
