/*
 * Adds far scenery around a model: a ring of ridges, or of box towers when `blocks` is given.
 * AddSkyline marks a copy of the site as distant, and both makers add their pieces through that
 * copy. The variation comes from the site's seed.
 */
#include "bake/geometry/Noise.h"
#include "bake/geometry/Primitives.h"
#include "bake/model/ShapeKind.h"

namespace korvane::bake {
namespace {

constexpr float kBelowGround = -10;

// The float keeps the division from being cut to whole degrees. Index 24 of 96 is 90 degrees
// round.
Vec3 Bearing(int index, int count) { return Euler(0, 360.f * index / count, 0) * kForward; }

void AddRidges(float radius, Vec2 heights, const Site& site) {
    constexpr int kSides = 96;
    constexpr float kPeaksPerRadius = 3.5f;
    /// From the foot to the crest: the share of the radius, and of the height.
    constexpr Vec2 kSlope[] = {{0.8f, 0}, {0.9f, 0.62f}, {1, 1}};
    std::vector<Hoop> hoops;
    for (const Vec2 step : kSlope) {
        Hoop& hoop = hoops.emplace_back();
        for (int i = 0; i < kSides; ++i) {
            const Vec3 way = Bearing(i, kSides) * step.x;
            // The noise is sampled before `radius` is applied, so a wider ring has the same peaks,
            // further apart. Noise of 0 gives the middle of the two heights.
            const float crest =
                Lerp(heights.x, heights.y, 0.5f + 0.8f * SmoothNoise(way * kPeaksPerRadius, site.seed, 3));
            hoop.push_back(way * radius + kUp * Lerp(kBelowGround, crest, step.y));
        }
    }
    site.Add(SkinHoops(hoops, {.lids = false}));
}

void AddTowers(float radius, Vec2 heights, int count, const Site& site) {
    RandomStream dice(site.seed);
    for (int i = 0; i < count; ++i) {
        // The dice are drawn in a fixed order, so a draw added or moved changes the towers after
        // it.
        const float width = 2 * kPi * radius / count * dice.Range(0.7f, 1.2f), tallness = dice.Value();
        // Squaring favours low towers. With heights of 20 to 100, a tallness of 0.5 gives a top at
        // 40 and a box 50 high, as 10 of it is sunk.
        const float height = Lerp(heights.x, heights.y, tallness * tallness) - kBelowGround;
        Site tower = site.Placed(
            Shifted(Bearing(i, count) * radius * dice.Range(0.85f, 1.15f) + kUp * (kBelowGround + height / 2)));
        tower.style.shade *= dice.Range(0.8f, 1.1f);
        tower.Add(BoxShell({width, height, width}));
    }
}

void AddSkyline(const Node& shape, const Site& site) {
    Site distant = site;
    distant.style.isDistant = true;
    const float radius = ReadLength(shape["skyline"]);
    const Vec2 heights = ReadPair(shape["height"]);
    shape["blocks"] ? AddTowers(radius, heights, ReadCount(shape["blocks"], 1), distant)
                    : AddRidges(radius, heights, distant);
}

KORVANE_SHAPE({.name = "skyline", .keys = {"height", "blocks"}, .build = AddSkyline});

}  // namespace
}  // namespace korvane::bake
