#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace korvane {

/// One shape of one of the game's fonts.
struct GlyphId {
    uint16_t index = 0;  ///< 0 is the box that stands for a character no font has
    uint8_t font = 0;
    bool bold = false;
};

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    GlyphId id;
    uint32_t character = 0;  ///< the place in the paragraph of the first character that it shows
    float advance = 0;
    Vec2 offset{};
};

struct GlyphBitmap {
    int left = 0;  ///< pixels from the pen to the first column
    int top = 0;   ///< pixels from the baseline up to the first row
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

/// The game's typeface and its fallbacks for Arabic script, Chinese and Japanese. Each is read when first needed.
namespace Fonts {

/// Joins and orders one paragraph, given in logical order. The glyphs come from left to right.
std::vector<ShapedGlyph> Shape(std::u32string_view paragraph, bool bold);

GlyphBitmap Rasterise(GlyphId glyph, int pixelsPerEm);

}  // namespace Fonts
}  // namespace korvane
