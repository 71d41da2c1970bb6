/*
 * Packs glyphs and reduced pictures into rows, called shelves, on shared square sheets. Both forms
 * of Find look in a map first, and only on a miss make the pixels and hand them to Add, which gets
 * room from ShelfFor and copies them in. Only the newest sheet is filled, but older ones stay
 * because patches point to them; a deque keeps those addresses valid as it grows. Trim drops the
 * sheets and both maps together, so no patch may be kept across it.
 */
#include "platform/ui/system/InterfaceAtlas.h"

#include "platform/ui/system/Affine.h"

namespace korvane {
namespace {

constexpr int kSheetSide = 1024;
constexpr size_t kMostSheets = 4;
constexpr int kShelfStep = 8;
constexpr int kLargestSide = 260;

/// With a clear pixel all round, for smoothing to blend the edge into.
PictureData InWhite(const GlyphBitmap& bitmap) {
    // The clear pixels are white too, so that blending at the edge changes only the opacity and
    // does not darken it.
    PictureData picture(bitmap.width + 2, bitmap.height + 2, {255, 255, 255, 0});
    const std::span<PackedColor> pixels = picture.Edit();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            pixels[(y + 1) * picture.Width() + x + 1].a = bitmap.coverage[y * bitmap.width + x];
    }
    return picture;
}

/// The mean of a square of pixels, each counting by its opacity.
PackedColor MeanOf(const PictureData& picture, glm::ivec2 corner, int side) {
    const std::span<const PackedColor> pixels = picture.Pixels();
    // Squares at the right and bottom edges may be cut short, and their mean then counts only the
    // pixels that exist.
    const glm::ivec2 end = glm::min(corner + side, glm::ivec2(picture.Size()));
    Vec4 sum{};
    for (int y = corner.y; y < end.y; ++y) {
        for (int x = corner.x; x < end.x; ++x) {
            const Color color = Unpack(pixels[y * picture.Width() + x]);
            // Weighting keeps clear pixels from tinting the result: one opaque red and one clear
            // pixel give pure red at half opacity.
            sum += Vec4(color.ToVec3(), 1) * color.a;
        }
    }
    if (sum.a == 0) return {255, 255, 255, 0};
    const auto count = static_cast<float>((end.x - corner.x) * (end.y - corner.y));
    return Pack({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count});
}

PictureData Shrunk(const PictureData& picture, int divisor) {
    // Rounds up, so that no edge pixels are lost: 5 wide by 2 gives 3.
    PictureData small((picture.Width() + divisor - 1) / divisor, (picture.Height() + divisor - 1) / divisor);
    const std::span<PackedColor> pixels = small.Edit();
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x)
            pixels[y * small.Width() + x] = MeanOf(picture, glm::ivec2(x, y) * divisor, divisor);
    }
    return small;
}

}  // namespace

const AtlasGlyph& InterfaceAtlas::Find(GlyphId glyph, int pixelsPerEm) {
    // Each part has its own bits, as long as the index fits in 16 and the font in 8.
    const uint64_t key = uint64_t(pixelsPerEm) << 32 | uint64_t(glyph.bold) << 24 | glyph.font << 16 | glyph.index;
    // The empty entry made here stays for a glyph without ink or too large for a sheet, so it is
    // not rasterised again.
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (!isNew) return entry->second;
    const GlyphBitmap bitmap = Fonts::Rasterise(glyph, pixelsPerEm);
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kSheetSide - 2 * kShelfStep)
        return entry->second;
    const PictureData picture = InWhite(bitmap);
    // The bitmap's top counts upwards from the baseline while y runs down, hence the sign. The
    // extra 1 makes up for the clear margin.
    return entry->second = {Add(picture), RectAt(Vec2(bitmap.left - 1, -bitmap.top - 1), picture.Size())};
}

AtlasPatch InterfaceAtlas::Find(const Picture& picture, Vec2 shownPixels) {
    if (!picture) {
        const auto [entry, isNew] = pictures.try_emplace({});
        if (isNew) entry->second = Add(PictureData(1, 1, PackedColor{}));
        return entry->second;
    }
    const Vec2 size = picture->Size();
    if (!picture->mipmapped || std::max(size.x, size.y) > 2 * kLargestSide) return {&*picture};
    // Halves as long as the result still has at least the shown pixels on both axes: 256 shown at
    // 60 gives a divisor of 4, since 64 is enough and 32 is not.
    int divisor = 1;
    while (glm::all(glm::greaterThanEqual(size / (2.0f * divisor), glm::max(shownPixels, 1.0f)))) divisor *= 2;
    if (std::max(size.x, size.y) / divisor > kLargestSide) return {&*picture};

    const auto [entry, isNew] = pictures.try_emplace({picture.Shared(), divisor});
    if (isNew) entry->second = Add(Shrunk(*picture, divisor));
    return entry->second;
}

void InterfaceAtlas::Trim() {
    if (sheets.size() > kMostSheets) *this = InterfaceAtlas();
}

AtlasPatch InterfaceAtlas::Add(const PictureData& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    Shelf& shelf = ShelfFor(width + 2, height + 2);
    const glm::ivec2 corner(shelf.used + 1, shelf.top + 1);
    shelf.used += width + 2;

    // The edge is repeated all round, so that smoothing never reaches a neighbour.
    const std::span<const PackedColor> from = picture.Pixels();
    // Taken only after ShelfFor, which may have opened a new sheet.
    const std::span<PackedColor> to = sheets.back().Edit();
    for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x) {
            to[(corner.y + y) * kSheetSide + corner.x + x] =
                from[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
        }
    }
    return {&sheets.back(), RectAt(Vec2(corner) / float{kSheetSide}, picture.Size() / float{kSheetSide})};
}

InterfaceAtlas::Shelf& InterfaceAtlas::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        // A shelf twice as high as needed or more is passed over, to save its space for taller
        // things. A height of 22 is rounded to 24 and goes on shelves from 24 to 47.
        if (shelf.height >= height && shelf.height < 2 * height && shelf.used + width <= kSheetSide) return shelf;
    }
    // Without shelves the top starts at the sheet's end, which forces the first sheet to be made.
    int top = shelves.empty() ? kSheetSide : shelves.back().top + shelves.back().height;
    if (top + height > kSheetSide) {
        sheets.emplace_back(kSheetSide, kSheetSide).mipmapped = false;
        shelves.clear();
        top = 0;
    }
    return shelves.emplace_back(Shelf{top, height});
}

}  // namespace korvane
