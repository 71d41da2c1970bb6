#pragma once

#include <deque>
#include <unordered_map>

#include "platform/render/Picture.h"
#include "platform/text/Fonts.h"

namespace korvane {

struct AtlasGlyph {
    const PictureData* sheet = nullptr;  ///< null for a glyph with no ink
    Rect uv{};
    Rect pixels{};  ///< from the pen
};

/// White glyphs, rasterised on first use at the size they are shown and packed in rows onto a few sheets.
class GlyphAtlas {
public:
    static constexpr int kLargestEm = 192;

    /// `pixelsPerEm` is 1 to kLargestEm.
    const AtlasGlyph& Find(GlyphId glyph, int pixelsPerEm);

    /// Starts afresh once old sizes and languages have filled too many sheets. Call it between frames.
    void Trim();

private:
    AtlasGlyph Add(const GlyphBitmap& bitmap);
    void MakeRoom(int width, int height);

    std::deque<PictureData> sheets;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    int penX = 0;
    int rowTop = 0;
    int rowHeight = 0;
};

}  // namespace korvane
