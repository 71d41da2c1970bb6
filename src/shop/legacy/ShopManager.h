#pragma once

#include <string>

#include "platform/core/List.h"
#include "platform/core/Math.h"
#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace korvane {

/// The older carousel shop: thirteen tiles in a strip moved one tile at a time, the one in the middle enlarged, with
/// a buy or equip control on each, two loadout slots and a two-step armour upgrade. It sells for medals only, at the
/// prices set on the scene.
class ShopManager : public Component {
public:
    static Ref<ShopManager> Instance() { return instance; }

    int gunIndex = 1;  ///< the tile in the middle
    List<int> weaponPrice;
    int armor1Price = 0;
    int armor2Price = 0;
    List<Picture> tilePictures;
    float dist = 300;      ///< between two tiles
    float tmpSec = 0.33f;  ///< for a one-tile move
    Picture background;

    // Read by the driver.
    int primaryWeaponindex = 1;
    int secondaryWeaponindex = 0;
    bool selectPrimary = true;
    int tmpGunNum = 0;
    bool confirmOpen = false;
    bool notEnoughOpen = false;
    std::string purchaseText;
    // What each tile's status group shows, as `CheckLockedEquippedEquip` leaves it.
    List<int> equippedMark, equipButton, priceGroup;
    // The armour's level marks: none, one or two upgrades bought.
    bool armorUp1 = true, armorUp2 = false, armorUp3 = false;

    void EquipGun(int num);
    void UnlockGun(int num);
    void ConfirmPurchase();
    void CancelPurchasePopup();
    /// 1 opens the not-enough popup, 0 the confirm popup.
    void ShowConfirmPurchasePopup(int num);
    void SelectPrimary();
    void SelectSecondary();
    /// -1 moves to the previous tile, 1 to the next.
    void GunSetup(int num);
    /// Redraws each tile's status marks and the armour's level marks.
    void CheckLockedEquippedEquip();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnImmediateDraw() override;

    void SaveGuns() const;
    void ShowArmorPrice();
    void DrawTile(int tile, float x);
    void DrawSlot(const char* title, float x, int tile, bool chosen);
    void DrawPopups();

    static inline Ref<ShopManager> instance;
    List<int> gunLocked;
    std::string armorText;
    float stripX = 0;  ///< the strip's offset, in tiles from `gunIndex`
    float swipeStart = -1;
};

/// Enlarges a carousel tile as it nears the middle of the screen: up to one and a half times its own scale within two
/// thirds of the screen's width of the middle.
class Scrollitems : public Component {
public:
    Vec3 orignalScale{1, 1, 1};
    float area = 0;

    /// The enlargement at horizontal position `x` of a screen `width` wide, with `area` two thirds of that width.
    static float ScaleAt(float x, float width, float area);

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// The enlargement of a carousel tile at horizontal position `x` on a screen `width` wide.
inline float CarouselScale(float x, float width) { return Scrollitems::ScaleAt(x, width, 0.66f * width); }

}  // namespace korvane
