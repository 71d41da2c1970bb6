/*
 * Bakes the shop's guns, grenade levels and armour levels into one property list. The three kinds
 * share the same price fields and add their own figures to them. Guns are keyed by name and carry
 * their place in the table, while grenades and armour are numbered levels. The numbers of guns and
 * levels are fixed, and a table with more or fewer fails.
 */
#include "bake/core/Recipe.h"
#include "bake/tables/TableFile.h"
#include "state/tables/WeaponProperties.h"

namespace korvane::bake {
namespace {

constexpr int kShopGuns = 12;

enum class Currency { cash, medals };
KORVANE_ENUM(Currency, cash, medals);

Json Prices(const Node& item) {
    // An item has one currency, which is written for both its price and its upgrades: cash becomes
    // kSoftCurrency, medals become "hard".
    const std::string_view currency = item["currency"].As<Currency>() == Currency::cash ? kSoftCurrency : "hard";
    return {{"Price", IntText(item["price"])},
            {"Currency", currency},
            {"UpgradeCost", IntText(item["upgradeCost"])},
            {"UpgradeCurrency", currency}};
}

Json GunEntry(const Node& gun, AllGuns id, size_t order) {
    gun.AllowOnly({"name", "currency", "price", "upgradeCost", "upgrades", "fireRate", "range", "damage", "accuracy",
                   "closeBonus", "magazine", "ammo"});
    // The results are dropped. The reads are here so that a malformed pair fails as a whole before
    // its items are taken one by one below.
    for (const char* pair : {"range", "damage", "accuracy", "magazine"}) gun[pair].As<std::array<float, 2>>();
    Json entry = Prices(gun);
    // Mind the names: `ammo` becomes MagazineCap, while the `magazine` pair becomes BPRi and BPRf.
    // Range, damage and magazine are written as whole numbers, accuracy as fractions.
    // UsedGameIndex is the gun's enumeration value and doesn't depend on its place in the table,
    // which is `order`.
    entry.update({{"Name", gun["name"].As<std::string>()},
                  {"FireRate", FloatText(gun["fireRate"])},
                  {"RNGi", IntText(gun["range"][0])},
                  {"RNGf", IntText(gun["range"][1])},
                  {"DMGi", IntText(gun["damage"][0])},
                  {"DMGf", IntText(gun["damage"][1])},
                  {"AccuracyMin", FloatText(gun["accuracy"][0])},
                  {"AccuracyMax", FloatText(gun["accuracy"][1])},
                  {"DistanceDMGX", FloatText(gun["closeBonus"])},
                  {"MagazineCap", IntText(gun["ammo"])},
                  {"BPRi", IntText(gun["magazine"][0])},
                  {"BPRf", IntText(gun["magazine"][1])},
                  {"MaxUpgrades", IntText(gun["upgrades"])},
                  {"UsedGameIndex", std::to_string(static_cast<int>(id))},
                  {"order", std::to_string(order)}});
    return entry;
}

// The radius is stored under RNG, the key for a grenade's reach.
Json GrenadeEntry(const Node& level) {
    level.AllowOnly({"currency", "price", "upgradeCost", "radius", "damage"});
    Json entry = Prices(level);
    entry.update({{"RNG", FloatText(level["radius"])}, {"DMG", FloatText(level["damage"])}});
    return entry;
}

Json ArmourEntry(const Node& level) {
    level.AllowOnly({"currency", "price", "upgradeCost", "points"});
    Json entry = Prices(level);
    // Armour points are stored under Health.
    entry["Health"] = FloatText(level["points"]);
    return entry;
}

// Builds one section from a list of levels, with `entryOf` baking each. The list counts from 0 and
// the keys from 1, so three levels become Level1 to Level3.
Json Levels(const Node& levels, int count, Json (*entryOf)(const Node&)) {
    if (levels.Count() != count) levels.Fail("there must be {} levels", count);
    Json section = Json::object();
    for (int i = 0; i < count; ++i) section[fmt::format("Level{}", i + 1)] = entryOf(levels[i]);
    return section;
}

void BakeWeapons(Job& job) {
    const Node table = job.Load("tables/weapons.yaml");
    table.AllowOnly({"guns", "grenades", "armour"});
    if (table["guns"].Count() != kShopGuns) table["guns"].Fail("the shop has room for exactly {} guns", kShopGuns);
    Json guns = Json::object();
    for (const Node::Entry& gun : table["guns"].Entries()) {
        // The size is read before the gun is added, so `order` runs from 0 to 11 for twelve guns.
        guns.emplace(gun.key, GunEntry(gun.value, KeyAs<AllGuns>(gun), guns.size()));
    }
    // The game's own limits set the number of levels, so a change there makes this recipe fail
    // until the table follows.
    WriteTable(job, "WeaponsConfigurations",
               {{"Weapons", guns},
                {"Grenade", Levels(table["grenades"], WeaponProperties::GrenadeMaxUpdates(), GrenadeEntry)},
                {"Armor", Levels(table["armour"], WeaponProperties::ArmorMaxUpdates(), ArmourEntry)}});
}

KORVANE_RECIPE({.name = "weapons", .code = {"tools/bake/tables", "src/state"}, .run = BakeWeapons});

}  // namespace
}  // namespace korvane::bake
