#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "platform/render/Picture.h"
#include "platform/text/Fonts.h"

namespace korvane {

/// A part of a picture to draw from.
struct AtlasPatch {
    const PictureData* sheet = nullptr;
    Rect uv{0, 0, 1, 1};
};

struct AtlasGlyph {
    AtlasPatch patch;  ///< without a sheet for a glyph with no ink
    Rect pixels{};     ///< from the pen
};

/// Glyphs and small pictures, each copied on first use at about the size it is shown, on sheets that they share. A
/// whole screen then takes a few draw calls.
class InterfaceAtlas {
public:
    static constexpr int kLargestEm = 192;

    /// In white. `pixelsPerEm` is 1 to kLargestEm.
    const AtlasGlyph& Find(GlyphId glyph, int pixelsPerEm);
    /// No picture is plain white. One that is large, or that changes, is its own sheet.
    AtlasPatch Find(const Picture& picture, Vec2 shownPixels);

    /// Starts afresh once old screens, sizes and languages have filled too many sheets. Call it between frames.
    void Trim();

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    AtlasPatch Add(const PictureData& picture);
    Shelf& ShelfFor(int width, int height);

    std::deque<PictureData> sheets;
    std::vector<Shelf> shelves;  ///< of the newest sheet
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
    /// By picture and the power of two that it was shrunk by. Holding the picture keeps another from taking its
    /// address.
    std::map<std::pair<std::shared_ptr<const PictureData>, int>, AtlasPatch> pictures;
};

}  // namespace korvane
