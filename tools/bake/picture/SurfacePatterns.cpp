// The tiles that give each kind of surface its grain. The numbers are a painter's, chosen by eye.
#include "bake/core/Recipe.h"
#include "bake/picture/Noise.h"
#include "platform/core/Compression.h"
#include "platform/render/Patterns.h"

namespace korvane::bake {
namespace {

using namespace noise;

/// One texel: what the colour is multiplied by, and a height whose slopes are lit from above.
struct Grain {
    // Relative to the rest of the tile: AppendSurface divides by the tile's mean, so a tint spread
    // evenly over the whole tile disappears.
    Vec3 shade{1};
    // Read as differences between the rows above and below, so a constant added to a whole tile
    // changes nothing.
    float height = 0;
};

Grain Grey(float shade, float height = 0) { return {Vec3(shade), height}; }

// Turns `at` into whole texel numbers, so that each texel gets its own value, from -0.5 to 0.5.
float Speckle(Vec2 at, int seed) {
    return Scatter(FloorToInt(at.x * kPatternSize), FloorToInt(at.y * kPatternSize), seed) - 0.5f;
}

/// 1 on thin, wandering lines.
float Cracks(Vec2 at, int cells, float width, int seed) {
    // The place is bent before the cells are looked up, which makes their straight borders wander.
    // The bending noise repeats with the tile, so the cracks still meet at its edges.
    const Vec2 bent = at + 0.02f * Vec2(Clouds(at, {8, 8}, 3, seed), Clouds(at, {8, 8}, 3, seed + 9));
    // The first ramp runs backwards: 1 on the border, 0 from `width` outwards. The second breaks
    // the network up, with no cracks where the waves are below 0 and full ones above 0.4.
    return Ramp(width, 0, Cells(bent, {cells, cells}, seed).edge) * Ramp(0, 0.4f, Waves(at, {3, 3}, seed + 5));
}

/// The height of scattered stones, in `share` of the cells.
float Stones(Vec2 at, int cells, float share, int seed) {
    // A cell has a stone if its chance is below `share`. Dividing by `share` spreads those chances
    // over 0 to 1 again, so radii run from 0.16 to 0.38 of a cell: a share of 0.2 and a chance of
    // 0.1 give 0.27.
    const Cell cell = Cells(at, {cells, cells}, seed);
    const float radius = 0.16f + 0.22f * cell.chance / share;
    const float dome = 1 - glm::dot(cell.offset, cell.offset) / (radius * radius);
    // `dome` is negative outside the radius, hence the test before the root. The ramp brings a
    // stone down to nothing at its cell's border, where it would otherwise be cut off as a step.
    return cell.chance < share && dome > 0 ? std::sqrt(dome) * Ramp(0, 0.12f, cell.edge) : 0;
}

/// A wall of blocks, each row shifted by `bond`.
struct Block {
    float joint;  ///< 1 in the joints
    float chance;
};

// `bond` times `count.y` must be a whole number, or the rows will not meet where the tile repeats:
// 8 rows shifted by 0.375 come to 3 blocks.
Block Blocks(Vec2 at, glm::ivec2 count, float bond, float jointTexels) {
    const int row = FloorToInt(at.y * count.y);
    const Vec2 place{at.x * count.x + bond * row, at.y * count.y};
    // Distance in texels to the nearer side along each axis: a fraction of 0.1 or of 0.9 is a
    // tenth of a block from a side. Joints thus keep their width in texels whatever the count.
    const Vec2 inside = (0.5f - glm::abs(glm::fract(place) - 0.5f)) * float{kPatternSize} / Vec2(count);
    // The remainder gives a block that runs over the right edge the same chance as its other half
    // on the left. With 10 to a row, block 10 is block 0 again.
    return {Ramp(jointTexels + 1, jointTexels - 0.5f, std::min(inside.x, inside.y)),
            Scatter(FloorToInt(place.x) % count.x, row, 7)};
}

Grain Plain(Vec2) { return {}; }

Grain Earth(Vec2 at) {
    const float clods = Clouds(at, {7, 7}, 5, 1);
    // The larger of the two, not the sum, so that pebbles do not pile up on big stones.
    const float stones = std::max(Stones(at, 17, 0.13f, 2), 0.7f * Stones(at, 43, 0.2f, 3));
    const Vec3 soil = Vec3(1) + clods * Vec3(0.1f, 0.1f, 0.085f) + 0.1f * Speckle(at, 1);
    return {Lerp(soil, {1.08f, 1.12f, 1.22f}, stones * 2), clods * 0.7f + stones * 0.42f};
}

// Not a Painter: the result is one brightness, which AppendSurface stores in the alpha of the
// earth tile. Five layers of cells with different seeds each lay strokes over the ones before.
float Grass(Vec2 at) {
    float blades = 0;
    for (int layer = 0; layer < 5; ++layer) {
        const Cell cell = Cells(at, {26, 26}, 20 + layer * 3);
        // The chance picks the stroke's direction; 20 radians is a little over three turns, so all
        // directions occur.
        const Vec2 along{std::cos(cell.chance * 20), std::sin(cell.chance * 20)};
        // Measured along and across the stroke and divided by its half length and half width, so
        // that the length of `local` is 1 on the rim of the ellipse. The ramp softens that rim,
        // and `local.x` makes one tip lighter than the other.
        const Vec2 local{glm::dot(cell.offset, along) / 0.62f,
                         (cell.offset.x * along.y - cell.offset.y * along.x) / 0.15f};
        blades = Lerp(blades, 0.35f + 0.13f * layer + 0.2f * local.x, Ramp(1.1f, 0.7f, Length(local)));
    }
    return 0.425f + 0.2f * blades + 0.05f * Clouds(at, {6, 6}, 3, 4) + 0.03f * Speckle(at, 2);
}

Grain Sand(Vec2 at) {
    // Thirteen whole waves fit the tile, which keeps it seamless; a fraction would leave a step at
    // the edge. The clouds bend the ripples, and the ramp lets them die out in patches.
    const float ripples =
        std::sin((at.y * 13 + Clouds(at, {3, 3}, 3, 5) * 1.3f) * 2 * kPi) * Ramp(-0.5f, 0.6f, Waves(at, {3, 3}, 8));
    return Grey(1 + 0.04f * Clouds(at, {6, 6}, 4, 6) + 0.08f * Speckle(at, 3),
                ripples * 0.16f + 0.3f * Stones(at, 38, 0.06f, 4));
}

Grain Rock(Vec2 at) {
    const Vec2 bent = at + 0.035f * Vec2(Clouds(at, {5, 5}, 3, 7), Clouds(at, {5, 5}, 3, 8));
    // Twice as many cells down as across, so slabs lie flat. The chance tints a whole slab, and
    // `gap` both darkens and sinks parts of its border.
    const Cell slab = Cells(bent, {4, 8}, 9);
    const float gap = Ramp(0.035f, 0, slab.edge) * Ramp(-0.4f, 0.4f, Waves(at, {4, 4}, 3));
    const float rough = Clouds(at, {6, 12}, 5, 10);
    const Vec3 mineral =
        Vec3(1) + (slab.chance - 0.5f) * Vec3(0.17f, 0.14f, 0.1f) + 0.07f * rough + 0.06f * Speckle(at, 4);
    return {mineral * (1 - 0.26f * gap), rough * 0.75f - gap * 0.35f};
}

Grain Bark(Vec2 at) {
    // Cells a twentieth of the tile wide and a third high make upright ridges. The bend is
    // sideways only, so they waver.
    const Cell ridge = Cells(at + Vec2(0.014f * Clouds(at, {8, 8}, 3, 11), 0), {20, 3}, 12);
    const float raised = Ramp(0, 0.22f, ridge.edge);
    const float moss = Ramp(0.1f, 0.7f, Clouds(at, {3, 2}, 4, 13));
    const float shade = 0.7f + 0.33f * raised + 0.12f * ridge.chance + 0.11f * Clouds(at, {48, 10}, 2, 14);
    return {shade * Lerp(kOne, {0.9f, 1.1f, 0.9f}, moss), raised * 0.2f};
}

Grain Foliage(Vec2 at) {
    const Cell leaf = Cells(at + 0.012f * Waves(at, {20, 20}, 2), {15, 15}, 15);
    const float lit = 0.8f + 0.34f * leaf.chance - 0.24f * leaf.offset.y - 0.2f * Ramp(0.1f, 0, leaf.edge);
    // Squaring red and halving the swing of blue shifts the hue with the light: 0.8 gives (0.64,
    // 0.8, 0.9), and 1.2 gives (1.44, 1.2, 1.1). Lit leaves turn warmer and shaded ones cooler.
    return {Vec3(lit * lit, lit, 0.5f + lit * 0.5f)};
}

Grain Thatch(Vec2 at) {
    const float straw = Clouds(at, {64, 4}, 2, 16);
    // The fraction climbs from 0 to 1 four times a tile and drops back at once. Its root rises
    // fast at first, so each course has a narrow dark band at one end.
    const float course = glm::fract(at.y * 4 + 0.16f * Waves(at, {48, 4}, 17));
    return Grey(0.72f + 0.36f * std::sqrt(course) + 0.2f * straw + 0.06f * Waves(at, {6, 3}, 5));
}

// `shift` moves the noise but not the 30 even lines. Planks passes each board's chance, so that
// neighbouring boards do not show the same figure; since the noise repeats, any shift still tiles.
float WoodGrain(Vec2 at, float shift) {
    const Vec2 board{at.x + shift, at.y + shift};
    return 0.045f * std::sin((at.y * 30 + 2.2f * Waves(board, {2, 6}, 18)) * 2 * kPi) +
           0.09f * Clouds(board, {3, 48}, 2, 19);
}

Grain Wood(Vec2 at) { return {Vec3(1) + WoodGrain(at, 0) * Vec3(0.9f, 1.05f, 1.2f)}; }

Grain Planks(Vec2 at) {
    const Block board = Blocks(at, {1, 8}, 0.375f, 0.8f);
    const Vec3 wood = Vec3(1) + WoodGrain(at, board.chance) + (board.chance - 0.5f) * Vec3(0.22f, 0.2f, 0.14f);
    return {wood * (1 - 0.45f * board.joint), -board.joint * 0.3f};
}

Grain Concrete(Vec2 at) {
    const Block panel = Blocks(at, {1, 2}, 0, 0.4f);
    const float pits = Stones(at, 50, 0.06f, 20);
    const float crack = Cracks(at, 3, 0.009f, 21);
    return Grey(1 + 0.05f * Clouds(at, {4, 4}, 6, 22) + 0.025f * Clouds(at, {24, 2}, 2, 23) + 0.05f * Speckle(at, 5) -
                    0.14f * (panel.joint + crack + pits),
                -0.15f * (panel.joint + pits));
}

Grain Plaster(Vec2 at) {
    // The narrow ramp gives the patches a crisp rim. Where it reaches 1 the skin is replaced by
    // brick and the height drops by 0.3, which lights or shades that rim.
    const float fallen = Ramp(0.52f, 0.57f, Clouds(at, {3, 4}, 5, 24));
    const Block brick = Blocks(at, {10, 24}, 0.5f, 0.5f);
    const float skin =
        1 + 0.04f * Clouds(at, {5, 5}, 5, 25) + 0.03f * Speckle(at, 6) - 0.13f * Cracks(at, 4, 0.012f, 26);
    return {Lerp(Vec3(skin), Vec3(0.9f, 0.84f, 0.78f) * (1 - 0.16f * brick.joint), fallen),
            0.22f * Clouds(at, {12, 12}, 3, 27) - 0.3f * fallen};
}

Grain Brick(Vec2 at) {
    const Block brick = Blocks(at, {7, 20}, 0.5f, 0.7f);
    const float rough = Clouds(at, {24, 24}, 3, 28);
    const Vec3 clay = Vec3(1) + (brick.chance - 0.5f) * Vec3(0.26f, 0.3f, 0.28f) + 0.06f * rough;
    return {Lerp(clay, {0.74f, 0.82f, 0.86f}, brick.joint), 0.12f * rough - 0.3f * brick.joint};
}

Grain Asphalt(Vec2 at) {
    return Grey(1 + 0.2f * Speckle(at, 7) + 0.07f * Clouds(at, {5, 5}, 4, 29) - 0.3f * Cracks(at, 4, 0.016f, 30));
}

Grain Tile(Vec2 at) {
    const Block tile = Blocks(at, {4, 4}, 0, 0.4f);
    return Grey(1 + 0.06f * tile.chance + 0.02f * Clouds(at, {10, 10}, 4, 31) - 0.22f * tile.joint,
                -0.08f * tile.joint);
}

Grain Painted(Vec2 at) {
    const float chips = Ramp(0.58f, 0.66f, Clouds(at, {9, 9}, 4, 32));
    const float worn = 1 + 0.035f * Clouds(at, {4, 4}, 5, 33) + 0.025f * Clouds(at, {28, 2}, 2, 34);
    return {Lerp(Vec3(worn), {0.82f, 0.72f, 0.66f}, chips), -0.06f * chips};
}

Grain Rusty(Vec2 at) {
    const float rust = Ramp(-0.1f, 0.45f, Clouds(at, {5, 3}, 6, 35) + 0.25f * Waves(at, {30, 2}, 36));
    return {Lerp(Vec3(1.06f), Vec3(0.98f, 0.72f, 0.56f) + 0.16f * Speckle(at, 8), rust), 0.12f * rust};
}

Grain Corrugated(Vec2 at) {
    // Clamping the enlarged sine flattens the crests and troughs. The cosine below is its slope,
    // and is cut to a fifth on the flat parts.
    const float rib = Clamp(1.5f * std::sin(at.x * 12 * 2 * kPi), -1, 1);
    const float flank = std::cos(at.x * 12 * 2 * kPi) * (std::abs(rib) < 1 ? 1 : 0.2f);
    // The ribs are shaded here and not through `height`, because AppendSurface lights differences
    // between rows alone, and these run across x. The heights of the paint and the rust are
    // dropped.
    return {Lerp(Painted(at).shade, Rusty(at).shade, 0.3f) * (1 + 0.06f * rib + 0.13f * flank)};
}

Grain Gunmetal(Vec2 at) {
    return Grey(1 + 0.045f * Clouds(at, {4, 4}, 5, 37) + 0.03f * Waves(at, {3, 90}, 38) + 0.05f * Speckle(at, 9) +
                0.16f * Cracks(at, 3, 0.006f, 39));
}

Grain Stippled(Vec2 at) { return Grey(1 + 0.035f * Clouds(at, {4, 4}, 3, 40), 0.12f * Waves(at, {56, 56}, 41)); }

Grain Glass(Vec2 at) { return Grey(1 + 0.03f * Clouds(at, {3, 3}, 4, 42)); }

Grain Cloth(Vec2 at) {
    const float weave = std::sin(at.x * 48 * 2 * kPi) * std::sin(at.y * 48 * 2 * kPi);
    return Grey(1 + 0.05f * weave + 0.04f * Clouds(at, {3, 3}, 4, 43) + 0.04f * Speckle(at, 10),
                1.1f * Clouds(at, {2, 5}, 2, 44));
}

Grain Camouflage(Vec2 at) {
    // Each ramp is only 0.04 wide, so blotches have firm edges, and later colours cover earlier
    // ones.
    Vec3 shade = Lerp(kOne, {1.24f, 1.17f, 1.08f}, Ramp(0.14f, 0.18f, Clouds(at, {5, 7}, 3, 45)));
    shade = Lerp(shade, {0.78f, 0.84f, 0.76f}, Ramp(0.15f, 0.19f, Clouds(at, {5, 7}, 3, 46)));
    shade = Lerp(shade, {0.62f, 0.58f, 0.56f}, Ramp(0.36f, 0.4f, Clouds(at, {7, 10}, 3, 47)));
    return {shade + 0.06f * Speckle(at, 11), 0.5f * Waves(at, {4, 10}, 48)};
}

Grain Skin(Vec2 at) { return {Vec3(1) + Clouds(at, {4, 4}, 4, 49) * Vec3(0.015f, 0.03f, 0.03f)}; }

using Painter = Grain (*)(Vec2);

// A painter's position here is its tile's position in the baked strip, so reordering moves tiles.
// Too few entries would still compile and leave null pointers, which AppendSurface would call.
constexpr Painter kPainters[kSurfaceKinds] = {
    Plain,   Earth, Sand,    Rock,  Bark,       Foliage,  Thatch,   Wood,     Planks, Concrete, Plaster,    Brick,
    Asphalt, Tile,  Painted, Rusty, Corrugated, Gunmetal, Stippled, Stippled, Glass,  Cloth,    Camouflage, Skin};

constexpr int kTexels = kPatternSize * kPatternSize;
constexpr float kTexel = 1.f / kPatternSize;

// The half puts the sample in the middle of the texel.
Vec2 PlaceOf(int texel) { return (Vec2(texel % kPatternSize, texel / kPatternSize) + 0.5f) * kTexel; }

/// Lights the relief, and scales the whole so that on average it leaves a colour as it is.
void AppendSurface(std::vector<PackedColor>& strip, Painter paint) {
    std::vector<Grain> grains(kTexels);
    // Heights are needed for the whole tile before any lighting, since a texel looks at the rows
    // on both sides of it.
    for (int i = 0; i < kTexels; ++i) grains[i] = paint(PlaceOf(i));
    Vec3 mean{};
    for (int i = 0; i < kTexels; ++i) {
        // The remainder wraps the first and last rows onto each other, so the light is seamless
        // too; adding `kTexels` first keeps the index from going negative.
        const float slope =
            grains[(i + kPatternSize) % kTexels].height - grains[(i + kTexels - kPatternSize) % kTexels].height;
        // A slope of 0.2 brightens by a tenth; steep ones stop at 0.7 and 1.25 times. Changing
        // shades in place is fine here, as the loop reads only heights from its neighbours.
        grains[i].shade *= 1 + Clamp(slope * 0.5f, -0.3f, 0.25f);
        mean += grains[i].shade / float{kTexels};
    }
    for (int i = 0; i < kTexels; ++i) {
        // Scaled per channel to a mean of 0.5, which leaves room for texels brighter than average:
        // a shade of 1.2 in a tile with a mean of 0.8 is stored as 0.75.
        const Vec3 shade = grains[i].shade / mean * 0.5f;
        strip.push_back(Pack({shade.r, shade.g, shade.b, paint == Earth ? Grass(PlaceOf(i)) : 0.5f}));
    }
}

/// Large blotches; alpha frays the border between earth and grass.
Color Stain(Vec2 at) {
    const float light = 0.5f + 0.05f * Clouds(at, {5, 5}, 6, 50);
    // Added to red and taken from blue, so blotches turn warm or cool while green keeps the
    // brightness.
    const float warmth = 0.022f * Clouds(at, {4, 4}, 4, 51);
    return {light + warmth, light, light - warmth, 0.5f + 0.55f * Clouds(at, {24, 24}, 4, 52)};
}

Color WaveSlopes(Vec2 at) {
    return {0.5f + 0.4f * Clouds(at, {7, 10}, 3, 53), 0.5f + 0.4f * Clouds(at, {10, 7}, 3, 54)};
}

/// Density, and how it falls off along each axis.
Color CloudBank(Vec2 at) {
    const auto density = [](Vec2 point, int octaves) { return 0.5f + 0.42f * Clouds(point, {4, 4}, octaves, 55); };
    // The slopes come from three octaves and the density from six, so the fall-off is smoother
    // than the detail. Same seed, so both describe the same clouds. A drop from 0.6 to 0.5 is
    // stored as 0.6, and level density as 0.5.
    const float here = density(at, 3);
    return {density(at, 6), 0.5f + here - density(at + Vec2(0.03f, 0), 3),
            0.5f + here - density(at + Vec2(0, 0.03f), 3)};
}

// No names or sizes go into the strip, just texels, so position alone tells one tile from another:
// first the painters' tiles in their order, then these three, which are stored without lighting or
// scaling.
void BakePatterns(Job& job) {
    std::vector<PackedColor> strip;
    for (const Painter paint : kPainters) AppendSurface(strip, paint);
    for (const auto paint : {Stain, WaveSlopes, CloudBank}) {
        for (int i = 0; i < kTexels; ++i) strip.push_back(Pack(paint(PlaceOf(i))));
    }
    job.Write(std::string(kPatternFile),
              Compress({reinterpret_cast<const char*>(strip.data()), std::span(strip).size_bytes()}));
}

KORVANE_RECIPE({.name = "surface patterns",
                .code = {"tools/bake/picture/SurfacePatterns.cpp", "tools/bake/picture/Noise.cpp",
                         "src/platform/render/Patterns.h"},
                .run = BakePatterns});

}  // namespace
}  // namespace korvane::bake
