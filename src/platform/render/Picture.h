#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/render/GpuSlot.h"
#include "platform/render/PackedColor.h"

namespace korvane {

/// Pixels, row by row from the top left, with alpha not multiplied in. A baked picture is unpacked only when its
/// pixels are first asked for, so a game that is not drawn pays for its size alone, and keeps its packed form until it
/// is edited, so that the unpacked pixels can be let go once the graphics card has its copy.
class PictureData {
public:
    static constexpr std::string_view kFolder = "pictures";
    static constexpr std::string_view kExtension = ".picture";

    PictureData() = default;
    PictureData(int width, int height, PackedColor fill = {0, 0, 0, 0});

    /// The edges that keep their size when the picture is sliced, in its pixels: left, top, right, bottom.
    Vec4 border{};
    /// Pixels to one unit of the interface; art is baked finer than it is laid out.
    float density = 1;
    bool repeats = false;
    /// Whether smaller copies are kept for drawing it shrunk. Turn it off for pictures that change often.
    bool mipmapped = true;
    GpuSlot gpu;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }

    std::span<const PackedColor> Pixels() const;
    /// For glyph sheets and video: whatever is written here shows the next time the picture is drawn.
    std::span<PackedColor> Edit();
    /// Counts the calls of Edit.
    unsigned Revision() const { return revision; }
    /// Frees the unpacked pixels of a picture that was never edited; asking for them again unpacks them again.
    void LetPixelsGo() const;

    /// From a PNG, JPEG or SVG file's bytes; throws a Fault for anything else.
    static PictureData Decode(std::string_view file);
    std::string EncodePng() const;

    std::string Save() const;
    static PictureData Load(std::string_view bytes);

private:
    int width = 0;
    int height = 0;
    unsigned revision = 0;
    mutable std::string packed;
    mutable std::vector<PackedColor> pixels;
};

using Picture = Asset<PictureData>;

}  // namespace korvane
