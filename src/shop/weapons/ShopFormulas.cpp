/*
 * Computes the shop's bar fills, tile spacing and currency match from plain values, with no stored
 * state. Bar figures go from StatsAtLevel to BarsOf, which compresses range and damage before
 * dividing by the full scale.
 */
#include "shop/weapons/ShopFormulas.h"

#include <algorithm>
#include <cctype>

namespace korvane::shop {
namespace {

constexpr float kOverflowPace = 10;
constexpr float kWidestSpacing = 232;
constexpr float kSpacingPerAspect = 130;

// With a base of 100, damage 150 becomes 105, which fills 105/120 of its bar.
float Adjusted(float figure, float base) { return figure <= base ? figure : base + (figure - base) / kOverflowPace; }

}  // namespace

float GetAdjustedDamage(float damage) { return Adjusted(damage, kMaxDamageBase); }
float GetAdjustedRange(float range) { return Adjusted(range, kMaxRangeBase); }

GunStats StatsAtLevel(const WeaponProperties::Weapons& gun, int level) {
    return {.range = static_cast<float>(gun.RangeAt(level)),
            .damage = static_cast<float>(gun.DamageAt(level)),
            .accuracy = gun.AccuracyAt(level)};
}

StatBars BarsOf(const GunStats& stats) {
    return {.range = GetAdjustedRange(stats.range) / kMaxRange,
            .damage = GetAdjustedDamage(stats.damage) / kMaxDamage,
            .accuracy = stats.accuracy / 100};
}

float StripSpacing(Vec2 screenSize) {
    if (screenSize.y <= 0) return 0;
    // A 4:3 screen gives 173 and so a spacing of 59; at 2:1 the product is 260 and the spacing
    // stops at 0.
    const int shrink = static_cast<int>(screenSize.x / screenSize.y * kSpacingPerAspect);
    return std::max(0.f, kWidestSpacing - static_cast<float>(shrink));
}

bool LooksLikeCash(std::string_view currency) {
    // Just the first argument is lowered, so kSoftCurrency itself has to be lower case to match.
    return std::ranges::equal(currency, kSoftCurrency,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace korvane::shop
