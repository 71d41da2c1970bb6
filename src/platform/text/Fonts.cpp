/*
 * Turns characters into positioned glyphs with raqm, and glyphs into coverage bitmaps with
 * FreeType. Both use one shelf of faces, which are opened on first use and then kept. Shape picks
 * a font for each character, hands raqm runs of equal font and scales the result to ems. The pixel
 * size is state of the shared face, so Shape and Rasterise each set it before they use a face.
 */
#include "platform/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <raqm.h>

#include <map>
#include <memory>
#include <span>

#include "platform/core/Assets.h"
#include "platform/core/Fault.h"
#include "platform/core/Global.h"
#include "platform/text/Unicode.h"

namespace korvane {
namespace {

struct FontFiles {
    std::string_view regular;
    std::string_view bold;  ///< empty: the regular one is thickened
};

/// In the order in which they are asked for a character.
constexpr FontFiles kFonts[] = {{"fonts/main.ttf", "fonts/main-bold.ttf"},
                                {"fonts/arabic.ttf", "fonts/arabic-bold.ttf"},
                                {"fonts/ideographs.ttf", ""}};

constexpr int kShapingPixels = 256;
constexpr int kUnitsPerPixel = 64;
// FreeType counts in 64ths of a pixel, so an em is 256 * 64 = 16384 units, and an advance of 8192
// becomes 0.5 em.
constexpr float kEmsPerUnit = 1.0f / (kShapingPixels * kUnitsPerPixel);
// Without hinting, outlines scale evenly, so advances shaped at one size hold at the others.
// Embedded bitmaps are refused because only an outline can be thickened.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr int kThickeningsPerEm = 32;

class FontShelf {
public:
    FontShelf() { FT_Init_FreeType(&library); }
    // This also closes the faces. It runs before `fonts` is destroyed, while the bytes they read
    // from still exist.
    ~FontShelf() { FT_Done_FreeType(library); }
    FontShelf(const FontShelf&) = delete;

    // For a font without a bold file, both weights give the same face, and Rasterise does the
    // thickening.
    FT_Face Face(uint8_t font, bool bold) {
        const FontFiles& files = kFonts[font];
        const std::string_view path = bold && !files.bold.empty() ? files.bold : files.regular;
        OpenFont& open = fonts[path];
        if (open.face) return open.face;
        // FreeType reads from these bytes for as long as the face is open, so they are kept beside
        // it in a map entry, which does not move.
        open.file = Assets::Read(std::string(path));
        const auto* bytes = reinterpret_cast<const FT_Byte*>(open.file.data());
        if (FT_New_Memory_Face(library, bytes, open.file.size(), 0, &open.face)) throw Fault("{} is no font", path);
        return open.face;
    }

private:
    struct OpenFont {
        std::string file;
        FT_Face face = nullptr;
    };

    FT_Library library = nullptr;
    std::map<std::string_view, OpenFont> fonts;
};

Global<FontShelf> shelf;

/// Joiners and direction marks have no shape, and must not part the letters around them.
bool IsFormatMark(char32_t character) { return character >= 0x200B && character <= 0x200F; }

// Gives one font number per character. A character that no font has keeps 0, the main font, whose
// glyph 0 is then drawn.
std::vector<uint8_t> ChooseFonts(std::u32string_view text, bool bold) {
    std::vector<uint8_t> chosen(text.size(), 0);
    for (size_t i = 0; i < text.size(); ++i) {
        // A mark at the very start has no neighbour to follow and goes through the search below.
        if (i > 0 && IsFormatMark(text[i])) {
            chosen[i] = chosen[i - 1];
            continue;
        }
        // Asking in order means that a fallback is read only once a character is missing from the
        // fonts before it.
        for (uint8_t font = 0; font < std::size(kFonts); ++font) {
            if (FT_Get_Char_Index(shelf->Face(font, bold), text[i]) == 0) continue;
            chosen[i] = font;
            break;
        }
    }
    return chosen;
}

}  // namespace

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view paragraph, bool bold) {
    if (paragraph.empty()) return {};
    const std::vector<uint8_t> fonts = ChooseFonts(paragraph, bold);
    const std::vector<uint32_t> characters(paragraph.begin(), paragraph.end());
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), StartsRightToLeft(paragraph) ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), kLoadFlags);
    // Each round covers one run of equal font: the choices 0 0 1 1 0 give runs at 0, 2 and 4 with
    // lengths 2, 2 and 1.
    for (size_t start = 0, end = 0; start < fonts.size(); start = end) {
        while (end < fonts.size() && fonts[end] == fonts[start]) ++end;
        FT_Face face = shelf->Face(fonts[start], bold);
        // The size has to be set before raqm_layout, which takes its advances from the face.
        FT_Set_Pixel_Sizes(face, 0, kShapingPixels);
        raqm_set_freetype_face_range(shaper.get(), face, start, end - start);
    }
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> shaped;
    shaped.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        // The text went in as whole code points, so a cluster is an index into the paragraph and
        // into `fonts`. Offsets from raqm point up, while y grows downwards here, hence the minus.
        shaped.push_back({.id = {static_cast<uint16_t>(glyph.index), fonts[glyph.cluster], bold},
                          .character = glyph.cluster,
                          .advance = glyph.x_advance * kEmsPerUnit,
                          .offset = Vec2(glyph.x_offset, -glyph.y_offset) * kEmsPerUnit});
    }
    return shaped;
}

GlyphBitmap Fonts::Rasterise(GlyphId glyph, int pixelsPerEm) {
    FT_Face face = shelf->Face(glyph.font, glyph.bold);
    // A failure gives a bitmap without coverage, which the atlas treats as a glyph with no ink.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) || FT_Load_Glyph(face, glyph.index, kLoadFlags)) return {};
    if (glyph.bold && kFonts[glyph.font].bold.empty()) {
        // The strength is a 32nd of an em: at 64 pixels per em, 64 * 64 / 32 = 128 units, or 2
        // pixels. The advances from Shape are left as they are.
        FT_Outline_Embolden(&face->glyph->outline, pixelsPerEm * kUnitsPerPixel / kThickeningsPerEm);
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& drawn = face->glyph->bitmap;
    GlyphBitmap bitmap{face->glyph->bitmap_left,
                       face->glyph->bitmap_top,
                       static_cast<int>(drawn.width),
                       static_cast<int>(drawn.rows),
                       {}};
    // Rows in FreeType's buffer lie `pitch` bytes apart, which need not be the width. The copy has
    // no gaps, as GlyphAtlas::Add expects.
    for (int row = 0; row < bitmap.height; ++row) {
        const uint8_t* first = drawn.buffer + row * drawn.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

}  // namespace korvane
