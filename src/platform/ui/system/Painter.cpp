/*
 * Turns placements, pictures and laid-out text into fans of textured corners in a quad batch.
 * Shapes are worked out in an object's own units, and a Patch ties a rectangle there to a part of
 * a sheet, from which CornerAt gives any point its place on the screen and in the picture. Images
 * go through PaintSliced or PaintSector and glyphs straight to PaintPart. Clip and additive
 * blending are state of the batch, so whoever sets them puts them back before the next shape.
 */
#include "platform/ui/system/Painter.h"

#include "platform/ui/Label.h"

namespace korvane {
namespace {

constexpr int kDiscSides = 64;  // a multiple of 8, so that a square's corners are among them
constexpr float kShadowShareOfSize = 0.07f;
constexpr float kShadowOpacity = 0.75f;

Color Lit(const Graphic& graphic, const Placement& placement) {
    Color color = graphic.ShownColor();
    color.r *= placement.brightness;
    color.g *= placement.brightness;
    color.b *= placement.brightness;
    color.a *= placement.opacity;
    return color;
}

bool IsSliced(const Picture& picture) { return picture && picture->border != Vec4(0); }

/// Where the whole picture lies; for Cover that is beyond the frame.
Rect PictureRect(const Picture& picture, ImageFit fit, Vec2 size) {
    if (!picture || fit == ImageFit::Stretch) return RectAt({}, size);
    const Vec2 scales = size / picture->Size();
    // A picture of 100 by 50 in a frame of 100 by 100 has scales 1 and 2. Inside takes 1 and
    // leaves 25 free above and below; otherwise 2 makes it 200 by 100, starting at x = -50.
    const float scale = fit == ImageFit::Inside ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    return RectAt((size - picture->Size() * scale) / 2.0f, picture->Size() * scale);
}

Rect FilledPart(const Rect& rect, FillFrom from, float amount) {
    // Used as an index into Vec2: 0 is x, 1 is y.
    const int along = from == FillFrom::Top || from == FillFrom::Bottom;
    Vec2 corner = rect.Min();
    Vec2 size = rect.Size();
    // Filling from the far side moves the corner as well: a quarter of 200 from the right starts
    // at 150 and is 50 wide.
    if (from == FillFrom::Right || from == FillFrom::Bottom) corner[along] += size[along] * (1 - amount);
    size[along] *= amount;
    return RectAt(corner, size);
}

}  // namespace

void Painter::Paint(std::span<const Placement> placed) {
    for (const Placement& placement : placed) {
        if (placement.clip.Intersection(placement.ScreenRect()).IsEmpty()) continue;
        batch.PushClip(placement.clip);
        if (placement.parts.image) PaintImage(placement, *placement.parts.image);
        if (placement.parts.label) PaintLabel(placement, *placement.parts.label);
        batch.PopClip();
    }
}

void Painter::PaintPicture(const Rect& pixels, const Picture& picture, const Color& color) {
    // The default transform is enough here, as the rectangle is in pixels already.
    PaintSliced({}, PatchOf(picture, pixels, 1), picture, pixels, color);
}

void Painter::PaintText(const Affine& toScreen, const TextLayout& text, float pixelsPerUnit, const Color& color,
                        uint32_t characters) {
    // Glyphs are rasterised at whole pixel sizes: 20 units at 1.5 pixels each gives 30. The next
    // line undoes the rounding and the clamp, so the text keeps its laid-out size, and very large
    // text is stretched from the largest raster.
    const int pixelsPerEm = std::clamp(RoundToInt(text.size * pixelsPerUnit), 1, InterfaceAtlas::kLargestEm);
    const float unitsPerTexel = text.size / static_cast<float>(pixelsPerEm);
    for (const PlacedGlyph& glyph : text.glyphs) {
        // Glyphs are left out only here, after the layout of the whole text, so the visible ones
        // do not shift as more appear.
        if (glyph.character >= characters) continue;
        const AtlasGlyph& drawn = atlas.Find(glyph.id, pixelsPerEm);
        if (!drawn.patch.sheet) continue;
        Affine fromPen = toScreen * Affine::Scaling(Vec2(unitsPerTexel), glyph.pen);
        if (fromPen.IsUpright()) fromPen.origin.y = std::round(fromPen.origin.y);  // keeps the baseline sharp
        PaintPart(fromPen, {drawn.pixels, drawn.patch}, drawn.pixels, color);
    }
}

Painter::Patch Painter::PatchOf(const Picture& picture, const Rect& rect, float pixelsPerUnit) {
    // The borders of a sliced picture are drawn at its natural size however large the rectangle
    // is, so that size decides how far the atlas may shrink it.
    const Vec2 units = IsSliced(picture) ? picture->Size() / picture->density : rect.Size();
    return {rect, atlas.Find(picture, units * pixelsPerUnit)};
}

void Painter::PaintImage(const Placement& placement, const Image& image) {
    const Color color = Lit(image, placement);
    // Written as a negation so that a fill amount that is not a number is turned away too.
    if (color.a <= 0 || !(image.fillAmount > 0)) return;
    const Patch patch =
        PatchOf(image.picture, PictureRect(image.picture, image.fit, placement.size), placement.pixelsPerUnit);
    // Cuts what Cover puts beyond the frame. The patch keeps the whole picture's rectangle, so the
    // picture is cropped and not squeezed.
    const Rect frame = patch.rect.Intersection(RectAt({}, placement.size));

    batch.SetAdditive(image.glows);
    if (image.round || image.fillFrom == FillFrom::Radial) {
        PaintSector(placement.toScreen, patch, frame, image, color);
    } else {
        const Rect shown = FilledPart(frame, image.fillFrom, std::min(image.fillAmount, 1.0f));
        PaintSliced(placement.toScreen, patch, image.picture, shown, color);
    }
    batch.SetAdditive(false);
}

void Painter::PaintLabel(const Placement& placement, const Label& label) {
    const Color color = Lit(label, placement);
    if (color.a <= 0 || label.text.empty()) return;
    const TextLayout& text = label.LayoutIn(placement.size);
    const auto characters = static_cast<uint32_t>(label.visibleCharacters);
    // The shadow goes first, to lie beneath the text, and is moved right and down by a share of
    // the text size: 2.8 units at size 40. It fades with the text's own opacity.
    if (label.shadow) {
        const Affine below = placement.toScreen * Affine::Scaling(Vec2(1), Vec2(text.size * kShadowShareOfSize));
        PaintText(below, text, placement.pixelsPerUnit, {0, 0, 0, color.a * kShadowOpacity}, characters);
    }
    PaintText(placement.toScreen, text, placement.pixelsPerUnit, color, characters);
}

void Painter::PaintSliced(const Affine& toScreen, const Patch& patch, const Picture& picture, const Rect& shown,
                          const Color& color) {
    if (!IsSliced(picture)) return PaintPart(toScreen, patch, shown, color);

    const Vec2 before(picture->border.x, picture->border.y);
    const Vec2 after(picture->border.z, picture->border.w);
    // How far the borders could be scaled before they fill the rectangle. The lower limit of 1
    // avoids dividing by zero on an axis without borders.
    const Vec2 room = patch.rect.Size() / glm::max(before + after, 1.0f);
    // Borders shrink when they would overlap: with density 1, 20 and 20 in a width of 30 get 0.75,
    // so each is 15 and they meet. Both axes share one scale, which keeps the corners in
    // proportion.
    const float scale = std::min({1 / picture->density, room.x, room.y});
    const Vec2 min = patch.rect.Min();
    const Vec2 max = patch.rect.Max();
    const Vec2 cuts[] = {min, min + before * scale, max - after * scale, max};
    const Rect& uv = patch.source.uv;
    // The borders are in the full picture's pixels, so dividing by its size gives the right share
    // of the patch even when the atlas holds a smaller copy.
    const Vec2 texel = uv.Size() / picture->Size();
    const Vec2 uvs[] = {uv.Min(), uv.Min() + before * texel, uv.Max() - after * texel, uv.Max()};
    const auto cell = [](const Vec2* lines, int column, int row) {
        const Vec2 corner(lines[column].x, lines[row].y);
        return RectAt(corner, Vec2(lines[column + 1].x, lines[row + 1].y) - corner);
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Patch slice{cell(cuts, column, row), {patch.source.sheet, cell(uvs, column, row)}};
            // The nine cells are laid out for the full rectangle and then cut, so a partly filled
            // bar loses its far end and is not squashed.
            PaintPart(toScreen, slice, slice.rect.Intersection(shown), color);
        }
    }
}

void Painter::PaintSector(const Affine& toScreen, const Patch& patch, const Rect& frame, const Image& image,
                          const Color& color) {
    const float sides = std::min(image.fillAmount, 1.0f) * kDiscSides;
    std::vector<QuadCorner> fan{CornerAt(toScreen, patch, frame.Centre(), color)};
    // Takes one step past the last whole side, which the clamp below puts at the exact end. A fill
    // of 0.3 is 19.2 sides: points at 0 to 19, then one at 19.2.
    for (float side = 0; side < sides + 1; ++side) {
        const float angle = std::min(side, sides) * 2 * kPi / kDiscSides;
        // Starts at the top and runs clockwise, since y points down.
        Vec2 reach(std::sin(angle), -std::cos(angle));
        // Pushes the circle out to a square: at 45 degrees, (0.71, -0.71) becomes (1, -1), its
        // corner.
        if (!image.round) reach /= std::max(std::abs(reach.x), std::abs(reach.y));
        fan.push_back(CornerAt(toScreen, patch, frame.Centre() + reach * frame.Size() / 2.0f, color));
    }
    batch.AddFan(fan, patch.source.sheet);
}

void Painter::PaintPart(const Affine& toScreen, const Patch& patch, const Rect& part, const Color& color) {
    // Drops the cells of missing borders and those outside the filled part. It also keeps CornerAt
    // from dividing by the zero width or height of such a cell.
    if (part.IsEmpty()) return;
    const Vec2 min = part.Min();
    const Vec2 max = part.Max();
    const QuadCorner corners[] = {
        CornerAt(toScreen, patch, min, color), CornerAt(toScreen, patch, {max.x, min.y}, color),
        CornerAt(toScreen, patch, max, color), CornerAt(toScreen, patch, {min.x, max.y}, color)};
    batch.AddFan(corners, patch.source.sheet);
}

QuadCorner Painter::CornerAt(const Affine& toScreen, const Patch& patch, Vec2 point, const Color& color) {
    // Position within the rectangle as a share: 15 between 10 and 30 is 0.25, and lands a quarter
    // of the way through the uv range.
    const Vec2 share = (point - patch.rect.Min()) / patch.rect.Size();
    return {toScreen(point), patch.source.uv.Min() + share * patch.source.uv.Size(), color};
}

}  // namespace korvane
