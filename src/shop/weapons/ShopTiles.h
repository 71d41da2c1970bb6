#pragma once

#include <string>

#include "platform/render/Picture.h"
#include "platform/scene/Component.h"
#include "shop/weapons/ShopFormulas.h"
#include "state/Identifiers.h"

namespace korvane {

class Image;
class Label;

/// A gun as the shop shows it: its figures and its three pictures.
struct ShopWeapon {
    WeaponProperties::Weapons figures;
    AllGuns gun = AllGuns::Unarmed;
    Picture gunImage, gunSkin, gunGlow;
};

/// One gun's tile in the shop's strip: picture, name, price, lock and loadout label, and its figures by level.
class WeaponScrollItem : public Component {
public:
    Ref<Image> gunImage;  ///< carries the animator that the shop's tutorial lights
    Ref<Label> gunName, gunPrice;
    Ref<SceneObject> medalImage, cashImage;  ///< the parent of `cashImage` is the price
    Ref<SceneObject> lockImage;
    Ref<SceneObject> ownedMark;  ///< takes the price's place once the gun is owned; may be absent
    Ref<Label> selectionText;    ///< its parent is the "Primary" or "Secondary" label

    int index = 0;
    std::string key;  ///< the gun's name, which the preferences end with
    const ShopWeapon* weapon = nullptr;
    float damage = 0, range = 0, accuracy = 0;  ///< at the stored level

    void AssignItemProperties(int i, const ShopWeapon& wP, const Picture& gImage, const std::string& gName,
                              const std::string& gPrice, const std::string& currency, bool purchased, int actualIndex);
    void AssignPurchasedProperty(bool purchased);
    void CalculateStats();
    float CalculateNextLevelRange() const;
    float CalculateNextLevelDamage() const;
    float CalculateNextLevelAccuracy() const;
    void EnableSelection(const std::string& textString);
    void DisableSelection();

    AllGuns Gun() const { return weapon->gun; }
    /// The tile's button.
    void Pressed();

private:
    shop::GunStats NextLevel() const;
};

/// The tile of the grenades and the one of the armour.
class GrenadeScrollItem : public Component {
public:
    Ref<Image> gunImage;
    Ref<Label> gunName, gunPrice;
    Ref<SceneObject> medalImage, cashImage;

    void AssignItemProperties(const Picture& gImage, const std::string& gName, const std::string& gPrice,
                              const std::string& currency);
};

/// A gun's make stands as it is; a name that is a kind of gun is a word of the player's language.
void ShowGunName(Label& label, const std::string& name);

}  // namespace korvane
