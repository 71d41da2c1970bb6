#pragma once

#include <string_view>

#include "platform/core/Math.h"
#include "state/tables/WeaponProperties.h"

/// The rules of the weapon shop that need no scene.
namespace korvane::shop {

/// The bars run past these figures only at a tenth of the pace, so that snipers do not dwarf everything else.
inline constexpr float kMaxRangeBase = 50;
inline constexpr float kMaxDamageBase = 100;
/// The full scale of the bars, a little beyond the bases.
inline constexpr float kMaxRange = kMaxRangeBase + 15;
inline constexpr float kMaxDamage = kMaxDamageBase + 20;

float GetAdjustedDamage(float damage);
float GetAdjustedRange(float range);

/// Bar fills, from 0 to about 1.
struct StatBars {
    float range = 0, damage = 0, accuracy = 0;
};

/// A gun's figures at a stored level: 0 before it is bought, 1 once bought, and one more for each upgrade. The shop
/// shows each level one step ahead of what the gun fires with.
struct GunStats {
    float range = 0, damage = 0, accuracy = 0;
};
GunStats StatsAtLevel(const WeaponProperties::Weapons& gun, int level);
StatBars BarsOf(const GunStats& stats);

/// Units between the strip's tiles: wide screens need none.
float StripSpacing(Vec2 screenSize);

/// Only the exact word means cash when money changes hands.
inline bool IsCash(std::string_view currency) { return currency == kSoftCurrency; }
/// The tiles' icons are more forgiving about case.
bool LooksLikeCash(std::string_view currency);

/// A gun is at its top level after `maxUpgrades` upgrades on top of its purchase.
inline bool IsMaxed(const WeaponProperties::Weapons& gun, int level) { return level > gun.maxUpgrades; }

/// Grenades and armour have levels 1 to 4.
inline bool CanRaiseKitLevel(int level) { return level < WeaponProperties::GrenadeMaxUpdates(); }

}  // namespace korvane::shop
