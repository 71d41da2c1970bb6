#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "state/Identifiers.h"

namespace korvane {

/// The currency of a price in cash; any other is in medals.
inline constexpr std::string_view kSoftCurrency = "soft";

/// Prices and figures of the guns, and of the levels of grenades and armour.
class WeaponProperties {
public:
    /// A figure ending in i holds at level 1, the one ending in f after `maxUpgrades` upgrades.
    struct Weapons {
        int price = 0;
        std::string currency;
        float fireRate = 0;  ///< seconds between shots
        int RNGi = 0;        ///< range
        int RNGf = 0;
        int DMGi = 0;  ///< damage
        int DMGf = 0;
        float accuracyMin = 0;
        float accuracyMax = 0;
        float distanceDMGX = 0;  ///< percent more damage at point-blank range
        int magazineCap = 0;     ///< the most ammunition carried
        int BPRi = 0;            ///< bullets in a magazine
        int BPRf = 0;
        int upgradeCost = 0;
        std::string upgradeCurrency;
        int maxUpgrades = 0;
        std::string gunName;    ///< as shown to the player
        int usedGameIndex = 0;  ///< its `AllGuns` value, and the number of its pictures
        int order = 0;          ///< in the shop

        /// The figures `steps` upgrades above level 1; -1 is one step below. Without upgrades they never change.
        int RangeAt(int steps) const { return WholeFigureAt(RNGi, RNGf, steps); }
        int DamageAt(int steps) const { return WholeFigureAt(DMGi, DMGf, steps); }
        int MagazineAt(int steps) const { return WholeFigureAt(BPRi, BPRf, steps); }
        float AccuracyAt(int steps) const;

    private:
        int WholeFigureAt(int first, int last, int steps) const;
    };

    struct Grenade {
        int price = 0;
        std::string currency;
        float RNG = 0;
        float DMG = 0;
        int upgradeCost = 0;
        std::string upgradeCurrency;
    };

    struct Armor {
        int price = 0;
        std::string currency;
        float Health = 0;
        int upgradeCost = 0;
        std::string upgradeCurrency;
    };

    static const WeaponProperties& GetInstance();

    /// Reads the shipped table.
    WeaponProperties();
    /// A malformed gun or level is logged and left out.
    explicit WeaponProperties(const Json& root);

    static constexpr float stealthPistolDamageMultiplier = 2;
    static constexpr int GrenadeMaxUpdates() { return 4; }
    static constexpr int ArmorMaxUpdates() { return 4; }

    std::optional<Weapons> GetWeaponProperties(AllGuns gun) const;
    /// "No Name" for a gun that the table lacks.
    std::string GetWeaponName(AllGuns gun) const;
    std::optional<Grenade> GetGrenadeProperties(int level) const;
    std::optional<Armor> GetArmorProperties(int level) const;

    std::map<AllGuns, Weapons> weaponsConfiguration;
    std::map<int, Grenade> grenadeConfiguration;
    std::map<int, Armor> armorConfiguration;
};

}  // namespace korvane
