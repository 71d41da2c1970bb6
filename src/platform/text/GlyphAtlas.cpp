/*
 * Caches glyphs by shape and pixel size, drawing each on its first request into the last sheet.
 * The pen and row fields describe the open row of that sheet alone. Entries point at sheets, which
 * stay in place while the deque grows at its end. Trim drops entries and sheets together, so no
 * result of Find may be kept across it.
 */
#include "platform/text/GlyphAtlas.h"

namespace korvane {
namespace {

constexpr int kSheetSide = 1024;
constexpr size_t kMostSheets = 3;
constexpr int kMargin = 1;  // clear pixels around each glyph, which smoothing blends its edge into

}  // namespace

const AtlasGlyph& GlyphAtlas::Find(GlyphId glyph, int pixelsPerEm) {
    // The size starts at bit 32, the bold flag is bit 24, the font takes bits 16 to 23 and the
    // index the low 16, so the parts cannot overlap.
    const uint64_t key = uint64_t(pixelsPerEm) << 32 | uint64_t(glyph.bold) << 24 | glyph.font << 16 | glyph.index;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) entry->second = Add(Fonts::Rasterise(glyph, pixelsPerEm));
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (sheets.size() > kMostSheets) *this = GlyphAtlas();
}

AtlasGlyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // Leaves before MakeRoom, so a glyph without ink takes no space. Its empty entry is still
    // cached.
    if (bitmap.coverage.empty() || std::max(width, height) > kSheetSide) return {};
    MakeRoom(width, height);

    const std::span<PackedColor> pixels = sheets.back().Edit();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Only alpha is written, since a new sheet is already white and fully transparent.
            pixels[(rowTop + kMargin + y) * kSheetSide + penX + kMargin + x].a = bitmap.coverage[y * bitmap.width + x];
        }
    }
    const Vec2 size(width, height);
    const Vec2 uvCorner = Vec2(penX, rowTop) / float{kSheetSide};
    // The rectangle includes the margin, and `top` counts upwards: left 2 and top 10 give (1,
    // -11).
    const Vec2 fromPen(bitmap.left - kMargin, -bitmap.top - kMargin);
    penX += width;
    rowHeight = std::max(rowHeight, height);
    return {&sheets.back(),
            {uvCorner.x, uvCorner.y, size.x / kSheetSide, size.y / kSheetSide},
            {fromPen.x, fromPen.y, size.x, size.y}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // The row is closed first, because the height test below needs the final rowTop.
    if (penX + width > kSheetSide) {
        rowTop += rowHeight;
        penX = rowHeight = 0;
    }
    if (!sheets.empty() && rowTop + height <= kSheetSide) return;
    sheets.emplace_back(kSheetSide, kSheetSide, PackedColor{255, 255, 255, 0}).mipmapped = false;
    penX = rowTop = rowHeight = 0;
}

}  // namespace korvane
