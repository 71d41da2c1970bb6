// The leaves that plants are cut from. They are pale, to take their green from the model.
#include "bake/core/Recipe.h"
#include "bake/picture/Noise.h"
#include "platform/render/Picture.h"

namespace korvane::bake {
namespace {

using namespace noise;

constexpr int kSize = 256;

/// Lengths are shares of the picture; a heading of 0 points up and 90 to the right.
struct Leaf {
    // May lie outside the picture, to hide where a leaf begins.
    Vec2 stem;
    float heading;
    float length;
    // The full width, from edge to edge.
    float width;
    float shade = 0.9f;
    float bend = 0;   ///< how far the tip curls to the right, in lengths
    float lobes = 0;  ///< notches along each edge
    float veins = 0;
};

class Herbarium {
public:
    // Takes the next number of a fixed series, so a plant comes out the same at each bake. One
    // more call, or another order of calls, changes everything drawn after it. Within braces the
    // calls run from left to right.
    float Chance(float from, float to) { return Lerp(from, to, Scatter(drawn++, 0, 3)); }

    void Press(const Leaf& leaf) {
        const Vec2 along{std::sin(Radians(leaf.heading)), -std::cos(Radians(leaf.heading))};
        // Drawn once, before the loop, so that a leaf has one tint.
        const float yellowing = Chance(-0.06f, 0.07f);
        const std::span<PackedColor> pixels = picture.Edit();
        for (int i = 0; i < kSize * kSize; ++i) {
            const Vec2 offset = (Vec2(i % kSize, i / kSize) + 0.5f) / float{kSize} - leaf.stem;
            const float t = glm::dot(offset, along) / leaf.length;
            // Beyond the ends there is no leaf, and the powers below would get negative numbers.
            if (t <= 0 || t >= 1) continue;
            // Positive to the right of the midrib as seen towards the tip. The bend grows with the
            // square of t, so the stem stays put and the tip moves by the whole of it.
            const float aside = offset.y * along.x - offset.x * along.y - leaf.bend * leaf.length * t * t;
            if (std::abs(aside) > leaf.width) continue;
            const float notch = 1 - 0.3f * std::abs(std::sin(t * leaf.lobes * kPi));
            // The inner power moves the widest place towards the stem, to t = 0.38. Notches take
            // away up to 0.3 of the width there.
            const float half = leaf.width / 2 * std::pow(std::sin(kPi * std::pow(t, 0.72f)), 0.75f) * notch;
            // Blends the edge over one pixel: a pixel centred right on the outline gets 0.5.
            const float cover = Clamp01((half - std::abs(aside)) * kSize + 0.5f);
            // Lines of equal value slant towards the tip on both sides of the rib. With `veins` at
            // 0 the sine is 0 and the ramp adds nothing.
            const float vein = Ramp(0.7f, 1, std::sin((t - std::abs(aside) / leaf.length) * leaf.veins * 2 * kPi));
            const float rib = Ramp(0.05f * leaf.width, 0, std::abs(aside));
            const float shade =
                leaf.shade * (0.8f + 0.2f * t + (aside > 0 ? 0.04f : -0.06f) + 0.16f * rib + 0.08f * vein);
            const Color under = Unpack(pixels[i]);
            const Color green{shade * (0.98f + yellowing), shade, shade * (0.92f - yellowing)};
            // On an empty pixel the leaf's colour goes in whole and alpha alone carries the cover,
            // or the edges would mix with the empty colour. Over another leaf the colours blend,
            // and alpha does not drop.
            pixels[i] = Pack(Lerp(under, green, under.a > 0 ? cover : 1).WithAlpha(std::max(under.a, cover)));
        }
    }

    PictureData picture{kSize, kSize};

private:
    int drawn = 0;
};

/// Leaflets in pairs up a stalk, longest in the lower third.
void Frond(Herbarium& sheet, int pairs, float heading, float width, float lobes) {
    for (int i = 0; i < pairs; ++i) {
        const float t = (i + 0.5f) / pairs;
        // Leaflets turn upwards near the tip: a fern's go from 78 degrees to about 35.
        const float turn = Lerp(heading, heading * 0.45f, t * t);
        const float reach = 0.48f * std::pow(std::sin(kPi * std::pow(0.06f + 0.9f * t, 0.7f)), 0.7f);
        for (const float side : {-1.f, 1.f}) {
            const float y = 0.95f - 0.86f * t;
            // The reach is measured sideways, so the sine turns it into a length along the
            // leaflet. The second limit stops steep leaflets just below the top of the picture.
            const float length = std::min(reach / std::sin(Radians(turn)), (y - 0.01f) / std::cos(Radians(turn)));
            // The bend has the opposite sign of the side, so that leaflets on both sides curl up
            // towards the tip.
            sheet.Press({{0.5f, y},
                         side * (turn + sheet.Chance(-3, 3)),
                         length * sheet.Chance(0.88f, 1),
                         width * (1 - 0.35f * t),
                         sheet.Chance(0.86f, 1) + 0.08f * t,
                         -side * 0.05f,
                         lobes});
        }
    }
    // The stalk is pressed last, to cover where the leaflets meet. It starts below the picture and
    // ends at y = 0.01.
    sheet.Press({{0.5f, 1.1f}, 0, 1.09f, 0.03f, 1.05f});
}

void Fern(Herbarium& sheet) { Frond(sheet, 15, 78, 0.066f, 8); }

void Palm(Herbarium& sheet) { Frond(sheet, 20, 62, 0.042f, 0); }

void Broadleaf(Herbarium& sheet) {
    // Here the stalk comes first, and the blade covers its upper part.
    sheet.Press({{0.5f, 1.2f}, 0, 0.6f, 0.05f});
    sheet.Press({.stem = {0.5f, 0.95f}, .heading = 0, .length = 0.94f, .width = 0.92f, .shade = 1, .veins = 9});
}

void Grass(Herbarium& sheet) {
    constexpr int kBlades = 46;
    for (int i = 0; i < kBlades; ++i) {
        // One number places the blade and also shapes it: outer blades lean and curl outwards and
        // are up to a quarter shorter.
        const float aside = sheet.Chance(-1, 1);
        sheet.Press({{0.5f + 0.3f * aside, 1.12f},
                     aside * 7 + sheet.Chance(-6, 6),
                     sheet.Chance(0.55f, 1.1f) * (1 - 0.25f * aside * aside),
                     0.034f,
                     0.8f + 0.28f * i / kBlades,
                     aside * sheet.Chance(0, 0.1f)});
    }
}

void Leaves(Herbarium& sheet) {
    constexpr int kSprigs = 44;
    for (int i = 0; i < kSprigs; ++i) {
        // Turning by the golden angle spreads the sprigs evenly, without visible rows.
        const float heading = i * 137.5f;
        // The distance shrinks from 0.36 to about 0.05, so outer sprigs are pressed first and
        // inner ones lie on top. The root keeps them equally dense over the area.
        const float out = 0.36f * std::sqrt(1 - static_cast<float>(i) / kSprigs) * sheet.Chance(0.85f, 1);
        const Vec2 stem = 0.5f + out * Vec2(std::sin(Radians(heading)), -std::cos(Radians(heading)));
        const float shade = sheet.Chance(0.72f, 1.02f) + 0.3f * (0.5f - stem.y);
        // The outer leaves of a sprig come first and the middle one last, on top.
        for (const float fan : {-85.f, 85.f, -42.f, 42.f, 0.f}) {
            sheet.Press({stem, heading + fan + sheet.Chance(-14, 14), sheet.Chance(0.09f, 0.13f), 0.052f,
                         shade + sheet.Chance(0, 0.1f)});
        }
    }
}

void Vine(Herbarium& sheet) {
    for (const float x : {0.2f, 0.5f, 0.8f}) {
        const float length = sheet.Chance(0.65f, 0.92f);
        // Begins 0.2 above the picture and is longer by as much, so the stalk ends at y =
        // `length`, where its leaves stop too.
        sheet.Press({{x, -0.2f}, 180, length + 0.2f, 0.018f, 0.6f});
        for (float y = 0, side = 1; y < length; y += 0.04f, side = -side) {
            sheet.Press({{x, y},
                         side * sheet.Chance(100, 160),
                         sheet.Chance(0.09f, 0.14f),
                         0.075f,
                         sheet.Chance(0.78f, 1.05f)});
        }
    }
}

void BakeFoliagePictures(Job& job) {
    const std::pair<std::string_view, void (*)(Herbarium&)> plants[] = {
        {"fern", Fern}, {"palm", Palm}, {"broadleaf", Broadleaf}, {"grass", Grass}, {"leaves", Leaves}, {"vine", Vine}};
    for (const auto& [name, press] : plants) {
        // A new sheet for each plant starts the series again, so changing one plant leaves the
        // others alone.
        Herbarium sheet;
        press(sheet);
        job.Write(Picture::PathOf(fmt::format("foliage/{}", name)), sheet.picture.Save());
    }
}

KORVANE_RECIPE({.name = "foliage pictures",
                .code = {"tools/bake/picture/FoliagePictures.cpp", "tools/bake/picture/Noise.cpp",
                         "src/platform/render/Picture.cpp"},
                .run = BakeFoliagePictures});

}  // namespace
}  // namespace korvane::bake
