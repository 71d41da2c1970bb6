// The sprites of smoke, fire, sparks and marks. The numbers are a painter's, chosen by eye.
#include "bake/core/Recipe.h"
#include "bake/picture/Noise.h"
#include "platform/render/Picture.h"

namespace korvane::bake {
namespace {

using namespace noise;

Color Grey(float shade, float alpha) { return {shade, shade, shade, alpha}; }

// Moves -1 to 1 onto 0 to 1, the span over which the noise repeats.
float Blotches(Vec2 at, int cells, int octaves, int seed) {
    return Clouds(at * 0.5f + 0.5f, {cells, cells}, octaves, seed);
}

/// Varies with the direction from the centre alone.
float Spokes(Vec2 at, int count, int seed) {
    // A full turn spans exactly 1, and the noise repeats after `count` cells, so there is no seam
    // where the angle jumps from pi to -pi. The fixed second coordinate leaves the angle as the
    // one thing that varies.
    return Waves({std::atan2(at.y, at.x) / (2 * kPi), 0.37f}, {count, 1}, seed);
}

/// White where hottest, through yellow and orange to red.
Color Ember(float heat) {
    // A heat of 0.5 gives green 0.68, blue 0.24 and full alpha, an orange. At 1 both are near 1,
    // and at 0 or below nothing is left to see.
    return {1, Clamp01(0.25f + heat * 0.85f), Clamp01(heat * heat * 0.95f), Ramp(0, 0.5f, heat)};
}

// Each painter sees `at` from -1 to 1, with y down.

Color Glow(Vec2 at, int) { return Grey(1, Ramp(1, 0.3f, Length(at)) / (1 + 14 * glm::dot(at, at))); }

Color Smoke(Vec2 at, int seed) {
    const float billows = Blotches(at, 3, 5, seed);
    // Compares the billows with those a little up and to the left, so slopes that face that way
    // turn brighter, as if lit from there.
    const float lit = billows - Blotches(at - 0.12f, 3, 3, seed);
    // Billows push the outline in and out. The second ramp is 1 up to a radius of 0.75 and 0 at 1,
    // so that no puff is cut off by the edge of the picture.
    return Grey(0.86f + 0.2f * lit + 0.1f * billows,
                Ramp(0.85f, 0.1f, Length(at) - 0.3f * billows) * Ramp(1, 0.75f, Length(at)) * (0.88f + 0.2f * billows));
}

Color Fireball(Vec2 at, int seed) {
    // Shifts the place by noise, with another seed for each axis, to bend the round outline. The
    // last fade uses the unbent `at`, so it still ends at the edge.
    const Vec2 bent = at + 0.13f * Vec2(Blotches(at, 4, 3, seed), Blotches(at, 4, 3, seed + 9));
    const float lumps = 0.5f - Length(Cells(bent * 0.5f + 0.5f, {5, 5}, seed).offset);
    // Before the noise is added, heat falls from 0.98 at the centre to 0 at a radius of about
    // 0.89.
    const float heat = 0.98f - 1.1f * Length(bent) + 0.36f * lumps + 0.24f * Blotches(at, 7, 4, seed + 3);
    const Color ember = Ember(heat);
    return ember.WithAlpha(ember.a * Ramp(1, 0.8f, Length(at)));
}

Color Flame(Vec2 at, int seed) {
    // Turns y, which points down, into 0 at the bottom and 1 at the top.
    const float rise = 0.5f - at.y * 0.5f;
    const float lick = Clouds(at * 0.5f + 0.5f, {4, 2}, 4, seed);
    // The root opens the flame quickly from its foot and the last factor narrows it to the tip.
    // The added 0.01 keeps the division below from meeting zero at the foot.
    const float girth = 0.85f * std::sqrt(Ramp(0, 0.35f, rise)) * (1.02f - rise) + 0.01f;
    // The sideways shift grows with the height, so the foot stands still while the tip sways.
    const Color ember = Ember((1 - std::abs(at.x + 0.4f * rise * lick) / girth) * (1.05f - 0.6f * rise) + 0.25f * lick);
    return ember.WithAlpha(ember.a * Ramp(1, 0.85f, std::abs(at.y)));
}

/// A muzzle flash seen along the barrel.
Color FlashStar(Vec2 at, int seed) {
    // Five petals, turned by the seed. The power makes them slimmer: halfway down a petal, 0.5
    // becomes 0.18. The factor 5 must stay whole, or a seam shows where the angle wraps.
    const float petal = std::pow(0.5f + 0.5f * std::cos(5 * std::atan2(at.y, at.x) + seed), 2.5f);
    const float reach = 0.42f + 0.42f * petal + 0.15f * Spokes(at, 23, seed);
    return Ember(1.3f * (1 - Length(at) / reach) + 0.16f * Blotches(at, 8, 3, seed) * Ramp(1, 0.7f, Length(at)));
}

/// A muzzle flash seen from the side; it leaves the barrel at the bottom.
Color FlashPlume(Vec2 at, int seed) {
    const float along = 0.5f - at.y * 0.5f;
    const float ragged = Clouds(at * 0.5f + 0.5f, {9, 3}, 3, seed);
    // Both powers reach 0 at their own end, so the plume closes at the barrel and at the tip,
    // where 0.02 still keeps the division finite.
    const float girth = 0.02f + 2.1f * std::pow(along, 0.6f) * std::pow(1 - along, 1.2f) * (1 + 0.35f * ragged);
    return Ember((1 - std::abs(at.x) / girth) * (1.35f - 0.7f * along + 0.3f * ragged));
}

/// Flies to the right.
Color Spark(Vec2 at, int) {
    // Brightness climbs slowly from the tail at the left and drops fast at the head. The half
    // height follows it, from 0.4 where it is 0 to 0.95 where it is 1.
    const float body = Ramp(-1, 0.6f, at.x) * Ramp(1, 0.7f, at.x);
    return Grey(1, body * Ramp(0.4f + 0.55f * body, 0, std::abs(at.y)));
}

// Depends on y alone, so it can be stretched along x without a visible change.
Color Beam(Vec2 at, int) { return Grey(1, Ramp(1, 0.5f, std::abs(at.y)) / (1 + 9 * at.y * at.y)); }

Color Ring(Vec2 at, int seed) {
    const float radius = Length(at) + 0.03f * Blotches(at, 6, 3, seed);
    // Rises slowly from 0.5 and falls quickly after 0.88, which gives a sharp outer front and a
    // soft trail inside.
    return Grey(1, Ramp(0.5f, 0.88f, radius) * Ramp(0.96f, 0.88f, radius) * (0.8f + 0.3f * Spokes(at, 30, seed)));
}

Color Chip(Vec2 at, int seed) {
    // The chip is what lies inside five straight sides, so the side that a point is furthest
    // beyond decides both its edge and its shade. -1 is below what the centre gets from any side,
    // which is -0.6 at the least.
    float outside = -1, facet = 0;
    for (int side = 0; side < 5; ++side) {
        // Sides are 72 degrees apart and move by less than 44, so they keep their order around the
        // centre.
        const float angle = (side + 0.6f * Scatter(side, 0, seed)) * 2 * kPi / 5;
        const float beyond = glm::dot(at, {std::cos(angle), std::sin(angle)}) - 0.3f - 0.3f * Scatter(side, 1, seed);
        if (beyond > outside) outside = beyond, facet = std::sin(angle);
    }
    // With y down, a side that faces up has a sine of -1 and gets 1, one that faces down 0.6.
    return Grey(0.8f - 0.2f * facet, Ramp(0.05f, -0.05f, outside));
}

Color Spray(Vec2 at, int seed) {
    const Cell drop = Cells(at * 0.5f + 0.5f, {13, 13}, seed);
    const float density = 1 - Length(at) * (1.25f + 0.5f * Spokes(at, 11, seed)) + 0.2f * Blotches(at, 5, 3, seed);
    // A drop's radius shrinks with the density, so drops are large near the middle and vanish
    // outwards. Dense places are filled as a whole by the second ramp below.
    const float drops = Ramp(0.08f, -0.08f, Length(drop.offset) - (0.25f + density) * drop.chance * 0.8f);
    return Grey(0.85f + 0.15f * drop.chance,
                std::max(drops, Ramp(0.2f, 0.9f, density) * 0.85f) * Ramp(1, 0.85f, Length(at)));
}

/// A dark hole in a rim of `rim`'s colour that reaches as far as `reach`.
Color Hole(Vec2 at, float hole, float reach, Color rim, int seed) {
    // Two rates of spokes, coarse and fine, make the outlines ragged. Soot, rim and hole share
    // this radius, and each is laid over the one before it.
    const float radius = Length(at) * (1 + 0.22f * Spokes(at, 9, seed) + 0.1f * Spokes(at, 27, seed));
    const Color soot = Grey(0.05f, 0.5f * Ramp(0.85f, 0.15f, radius) * Ramp(1, 0.8f, Length(at)));
    // Y points down, so the lower rim is brighter: 1.05 at 0.4 against 0.65 at -0.4. It reads as a
    // hollow lit from above.
    const float lit = 0.85f + 0.5f * at.y + 0.25f * Spokes(at, 15, seed + 1);
    const Color chipped = Lerp(soot, rim * Grey(lit, 1), Ramp(reach, reach - 0.07f, radius));
    return Lerp(chipped, Grey(0.02f, 1), Ramp(hole + 0.08f, hole - 0.04f, radius));
}

Color DirtMark(Vec2 at, int seed) { return Hole(at, 0.24f, 0.46f, {0.17f, 0.13f, 0.09f, 0.8f}, seed); }
Color StoneMark(Vec2 at, int seed) { return Hole(at, 0.17f, 0.48f, {0.66f, 0.64f, 0.6f, 0.9f}, seed); }
Color MetalMark(Vec2 at, int seed) { return Hole(at, 0.2f, 0.38f, {0.8f, 0.82f, 0.85f, 1}, seed); }
Color WoodMark(Vec2 at, int seed) {
    // The scaled x makes the mark narrower than it is tall, and 22 columns of noise vary the reach
    // across it, like splinters along the grain.
    return Hole(at * Vec2(1.35f, 1), 0.2f, 0.42f + 0.25f * Waves(at * 0.5f, {22, 1}, seed), {0.82f, 0.66f, 0.43f, 1},
                seed);
}

Color GlassMark(Vec2 at, int seed) {
    const float radius = Length(at);
    // Cracks run where the spokes pass through zero. Multiplying by the radius keeps them from
    // fanning out as they leave the centre.
    const float rays = Ramp(0.07f, 0, std::abs(Spokes(at, 9, seed)) * radius * 1.6f);
    // The sine passes zero about every 0.18 of radius. The spokes shift it with the angle, so the
    // rings look broken and not drawn with a compass.
    const float rings =
        Ramp(0.25f, 0, std::abs(std::sin(radius * 17 + 3 * Spokes(at, 9, seed + 1)))) * Ramp(0.65f, 0.3f, radius);
    const float frost = std::max({rays * Ramp(1, 0.4f, radius), rings * 0.7f, Ramp(0.28f, 0.12f, radius)});
    return Lerp(Color{0.9f, 0.96f, 1, frost * 0.85f}, Grey(0.05f, 0.8f), Ramp(0.11f, 0.07f, radius));
}

Color Slash(Vec2 at, int seed) {
    // Positive inside the cut. Its half width is 0.09 in the middle and 0 at both ends, and the
    // term in y squared bends it.
    const float depth =
        0.09f * (1 - at.y * at.y) - std::abs(at.x + 0.12f * at.y * at.y + 0.015f * Blotches(at, 9, 2, seed));
    return Grey(0.7f * Ramp(0.05f, 0, depth), 0.9f * Ramp(-0.02f, 0.02f, depth) * Ramp(1, 0.9f, std::abs(at.y)));
}

Color Scorch(Vec2 at, int seed) {
    const float radius = Length(at) * (1.1f + 0.25f * Spokes(at, 25, seed)) + 0.15f * Blotches(at, 6, 4, seed);
    return {0.04f, 0.035f, 0.03f, 0.88f * Ramp(0.95f, 0.2f, radius) * Ramp(1, 0.85f, Length(at))};
}

// Variants stand side by side in one picture, each `size` pixels square: smoke is 512 by 128.
struct Sheet {
    std::string_view name;
    Color (*paint)(Vec2 at, int seed);
    int size;
    int variants = 1;
};

constexpr Sheet kSheets[] = {
    {"glow", Glow, 64},
    {"smoke", Smoke, 128, 4},
    {"fireball", Fireball, 128, 4},
    {"flame", Flame, 128, 4},
    {"flash", FlashStar, 256},
    {"plume", FlashPlume, 128},
    {"spark", Spark, 32},
    {"beam", Beam, 32},
    {"ring", Ring, 128},
    {"chip", Chip, 32, 4},
    {"spray", Spray, 128, 4},
    {"mark-dirt", DirtMark, 64},
    {"mark-stone", StoneMark, 64},
    {"mark-metal", MetalMark, 64},
    {"mark-wood", WoodMark, 64},
    {"mark-glass", GlassMark, 128},
    {"mark-slash", Slash, 64},
    {"mark-scorch", Scorch, 128},
};

void BakeEffectPictures(Job& job) {
    for (const Sheet& sheet : kSheets) {
        PictureData picture(sheet.size * sheet.variants, sheet.size);
        int index = 0;
        for (PackedColor& pixel : picture.Edit()) {
            const int x = index % picture.Width(), y = index / picture.Width();
            // Samples the middle of the pixel, so 64 pixels run from -0.984 to 0.984. The
            // remainder starts `at` afresh for each variant.
            const Vec2 at = (Vec2(x % sheet.size, y) + 0.5f) * (2.f / sheet.size) - 1.f;
            // The division is whole, so four variants get the seeds 1, 18, 35 and 52. The gap is
            // wider than what Fireball adds to its seed, which keeps variants from sharing noise.
            pixel = Pack(sheet.paint(at, 1 + x / sheet.size * 17));
            ++index;
        }
        job.Write(Picture::PathOf(fmt::format("effects/{}", sheet.name)), picture.Save());
    }
}

KORVANE_RECIPE({.name = "effect pictures",
                .code = {"tools/bake/picture/EffectPictures.cpp", "tools/bake/picture/Noise.cpp",
                         "src/platform/render/Picture.cpp"},
                .run = BakeEffectPictures});

}  // namespace
}  // namespace korvane::bake
