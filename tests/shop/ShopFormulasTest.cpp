/*
 * Pins the shop's arithmetic with worked numbers: bar fills, figures per upgrade level, tile
 * spacing and the tests for cash. The functions are called directly, with no scene behind them.
 */
#include "shop/weapons/ShopFormulas.h"

#include <gtest/gtest.h>

namespace korvane::shop {
namespace {

// The expected fills fit a full rate up to a base and a tenth of it beyond: range 170 is 50 + 120
// / 10 = 62 of 65, and damage 130 is 100 + 30 / 10 = 103 of 120.
TEST(ShopFormulas, BarsSlowDownPastTheirBases) {
    const struct {
        float range, damage, accuracy, rangeFill, damageFill, accuracyFill;
    } cases[] = {
        {50, 130, 70, 50.f / 65, 103.f / 120, 0.7f},
        {170, 100, 0, 62.f / 65, 100.f / 120, 0},
        {0, 300, 100, 0, 120.f / 120, 1},
    };
    for (const auto& c : cases) {
        const StatBars bars = BarsOf({c.range, c.damage, c.accuracy});
        EXPECT_FLOAT_EQ(bars.range, c.rangeFill) << c.range;
        EXPECT_FLOAT_EQ(bars.damage, c.damageFill) << c.damage;
        EXPECT_FLOAT_EQ(bars.accuracy, c.accuracyFill) << c.accuracy;
    }
}

// Each stored level is shown one step ahead: a gun just bought shows its first upgrade.
TEST(ShopFormulas, FiguresClimbInWholeStepsFromTheStoredLevel) {
    const WeaponProperties::Weapons gun{
        .RNGi = 20, .RNGf = 45, .DMGi = 60, .DMGf = 35, .accuracyMin = 40, .accuracyMax = 70, .maxUpgrades = 3};
    // The step of range is 25 / 3 cut to 8, so level 4 gives 20 + 4 * 8 = 52; the figures are not
    // held at RNGf or accuracyMax.
    const float ranges[] = {20, 28, 36, 44, 52}, damages[] = {60, 52, 44, 36, 28}, accuracies[] = {40, 50, 60, 70, 80};
    for (int level = 0; level <= 4; ++level) {
        const GunStats stats = StatsAtLevel(gun, level);
        EXPECT_EQ(stats.range, ranges[level]) << level;
        EXPECT_EQ(stats.damage, damages[level]) << level;  // a step of -8.3 is -8
        EXPECT_FLOAT_EQ(stats.accuracy, accuracies[level]) << level;
    }
    // The top level is maxUpgrades + 1, since the purchase itself takes level 1.
    EXPECT_FALSE(IsMaxed(gun, 3));
    EXPECT_TRUE(IsMaxed(gun, 4));
}

TEST(ShopFormulas, OnlyNarrowScreensSpaceTheTiles) {
    EXPECT_EQ(StripSpacing({1024, 768}), 59);
    EXPECT_EQ(StripSpacing({1920, 1080}), 1);
    EXPECT_EQ(StripSpacing({2520, 1080}), 0);
}

// The two checks must stay apart: "Soft" passes the lenient one and fails the exact one.
TEST(ShopFormulas, TilesForgiveTheCaseOfCashButPricesDoNot) {
    EXPECT_TRUE(LooksLikeCash("Soft"));
    EXPECT_FALSE(IsCash("Soft"));
    EXPECT_TRUE(IsCash("soft"));
    EXPECT_FALSE(LooksLikeCash("hard"));
}

}  // namespace
}  // namespace korvane::shop
