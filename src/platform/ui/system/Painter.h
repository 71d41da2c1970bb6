#pragma once

#include "platform/render/QuadBatch.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/system/InterfaceAtlas.h"
#include "platform/ui/system/Placement.h"

namespace korvane {

/// Turns widgets into the shapes of a batch.
class Painter {
public:
    Painter(QuadBatch& batch, InterfaceAtlas& atlas) : batch(batch), atlas(atlas) {}

    void Paint(std::span<const Placement> placed);

    /// A picture, sliced if it has borders, or with none a plain rectangle.
    void PaintPicture(const Rect& pixels, const Picture& picture, const Color& color);
    /// Only the characters before `characters` are shown.
    void PaintText(const Affine& toScreen, const TextLayout& text, float pixelsPerUnit, const Color& color,
                   uint32_t characters = UINT32_MAX);

private:
    /// A picture stretched over a rectangle, of which any part can be painted.
    struct Patch {
        Rect rect;
        AtlasPatch source;
    };

    Patch PatchOf(const Picture& picture, const Rect& rect, float pixelsPerUnit);

    void PaintImage(const Placement& placement, const Image& image);
    void PaintLabel(const Placement& placement, const Label& label);
    void PaintSliced(const Affine& toScreen, const Patch& patch, const Picture& picture, const Rect& shown,
                     const Color& color);
    void PaintSector(const Affine& toScreen, const Patch& patch, const Rect& frame, const Image& image,
                     const Color& color);
    void PaintPart(const Affine& toScreen, const Patch& patch, const Rect& part, const Color& color);
    static QuadCorner CornerAt(const Affine& toScreen, const Patch& patch, Vec2 point, const Color& color);

    QuadBatch& batch;
    InterfaceAtlas& atlas;
};

}  // namespace korvane
