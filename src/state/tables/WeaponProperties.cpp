#include "state/tables/WeaponProperties.h"

#include "platform/core/Global.h"
#include "platform/core/Strings.h"
#include "state/tables/ReadOrLog.h"

namespace korvane {
namespace {

constexpr std::string_view kLevelPrefix = "Level";

Global<WeaponProperties> instance;

template <class Item>
Item ReadPrices(const Json& entry) {
    return {.price = plist::Int(entry, "Price"),
            .currency = plist::Text(entry, "Currency"),
            .upgradeCost = plist::Int(entry, "UpgradeCost"),
            .upgradeCurrency = plist::Text(entry, "UpgradeCurrency")};
}

WeaponProperties::Weapons ReadGun(const Json& entry) {
    auto gun = ReadPrices<WeaponProperties::Weapons>(entry);
    gun.fireRate = plist::Float(entry, "FireRate");
    gun.RNGi = plist::Int(entry, "RNGi");
    gun.RNGf = plist::Int(entry, "RNGf");
    gun.DMGi = plist::Int(entry, "DMGi");
    gun.DMGf = plist::Int(entry, "DMGf");
    gun.accuracyMin = plist::Float(entry, "AccuracyMin");
    gun.accuracyMax = plist::Float(entry, "AccuracyMax");
    gun.distanceDMGX = plist::Float(entry, "DistanceDMGX");
    gun.magazineCap = plist::Int(entry, "MagazineCap");
    gun.BPRi = plist::Int(entry, "BPRi");
    gun.BPRf = plist::Int(entry, "BPRf");
    gun.maxUpgrades = plist::Int(entry, "MaxUpgrades");
    gun.gunName = plist::Text(entry, "Name");
    gun.usedGameIndex = plist::Int(entry, "UsedGameIndex");
    gun.order = plist::Int(entry, "order");
    return gun;
}

WeaponProperties::Grenade ReadGrenade(const Json& entry) {
    auto grenade = ReadPrices<WeaponProperties::Grenade>(entry);
    grenade.RNG = plist::Float(entry, "RNG");
    grenade.DMG = plist::Float(entry, "DMG");
    return grenade;
}

WeaponProperties::Armor ReadArmor(const Json& entry) {
    auto armor = ReadPrices<WeaponProperties::Armor>(entry);
    armor.Health = plist::Float(entry, "Health");
    return armor;
}

std::optional<int> ParseLevel(std::string_view key) {
    return key.starts_with(kLevelPrefix) ? ParseInt(key.substr(kLevelPrefix.size())) : std::nullopt;
}

template <class Key, class Item>
std::map<Key, Item> ReadSection(const Json& root, std::string_view section,
                                std::optional<Key> (*parseKey)(std::string_view), Item (*readItem)(const Json&)) {
    std::map<Key, Item> items;
    ReadOrLog("the weapons table", [&] {
        for (const auto& [name, entry] : plist::Dictionary(root, section).items()) {
            if (const auto key = parseKey(name)) ReadOrLog(name, [&] { items.emplace(*key, readItem(entry)); });
        }
    });
    return items;
}

template <class Key, class Item>
std::optional<Item> CopyOf(const std::map<Key, Item>& items, Key key) {
    const auto item = items.find(key);
    return item == items.end() ? std::nullopt : std::optional(item->second);
}

}  // namespace

int WeaponProperties::Weapons::WholeFigureAt(int first, int last, int steps) const {
    return maxUpgrades == 0 ? first : first + (last - first) / maxUpgrades * steps;
}

float WeaponProperties::Weapons::AccuracyAt(int steps) const {
    if (maxUpgrades == 0) return accuracyMin;
    return accuracyMin + static_cast<float>(steps) * (accuracyMax - accuracyMin) / static_cast<float>(maxUpgrades);
}

const WeaponProperties& WeaponProperties::GetInstance() { return *instance; }

WeaponProperties::WeaponProperties() : WeaponProperties(LoadPropertyList("Plists/WeaponsConfigurations")) {}

WeaponProperties::WeaponProperties(const Json& root)
    : weaponsConfiguration(ReadSection(root, "Weapons", ParseEnum<AllGuns>, ReadGun)),
      grenadeConfiguration(ReadSection(root, "Grenade", ParseLevel, ReadGrenade)),
      armorConfiguration(ReadSection(root, "Armor", ParseLevel, ReadArmor)) {}

std::optional<WeaponProperties::Weapons> WeaponProperties::GetWeaponProperties(AllGuns gun) const {
    return CopyOf(weaponsConfiguration, gun);
}

std::string WeaponProperties::GetWeaponName(AllGuns gun) const {
    const auto properties = GetWeaponProperties(gun);
    return properties ? properties->gunName : "No Name";
}

std::optional<WeaponProperties::Grenade> WeaponProperties::GetGrenadeProperties(int level) const {
    return CopyOf(grenadeConfiguration, level);
}

std::optional<WeaponProperties::Armor> WeaponProperties::GetArmorProperties(int level) const {
    return CopyOf(armorConfiguration, level);
}

}  // namespace korvane
