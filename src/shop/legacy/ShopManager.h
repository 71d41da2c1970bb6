#pragma once

#include <string>

#include "platform/core/List.h"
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

/// The enlargement of a carousel tile at horizontal position `x` on a screen `width` wide: up to one and a half
/// times within two thirds of the width of the middle.
float CarouselScale(float x, float width);

}  // namespace korvane
