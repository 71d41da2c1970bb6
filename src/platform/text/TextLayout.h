#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/text/Fonts.h"

namespace korvane {

struct TextStyle {
    float size = 24;     ///< the em, in the box's units
    float minSize = 24;  ///< how far the text may shrink to fit
    Vec2 align{};        ///< (0, 0) is the box's top left, (1, 1) its bottom right
    bool bold = false;
    bool wraps = true;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    GlyphId id;
    Vec2 pen{};              ///< on the baseline, from the box's top left
    uint32_t character = 0;  ///< its place in the text
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;           ///< after shrinking
    Rect extent{};            ///< what the lines cover of the box
    float trailingSpace = 0;  ///< the width of the spaces that end the text, which the extent leaves out
    int lines = 0;
    int missingGlyphs = 0;
    bool rightToLeft = false;
    bool clipped = false;  ///< it did not fit even at the smallest size
};

/// A box side that never makes the text wrap or shrink.
inline constexpr float kUnboundedText = 1e6f;

/// Shapes, wraps and shrinks `text` into `box`; what still does not fit ends in an ellipsis. There is no markup.
TextLayout LayOutText(std::u32string_view text, const TextStyle& style, Vec2 box);

}  // namespace korvane
