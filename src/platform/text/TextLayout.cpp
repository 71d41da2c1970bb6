/*
 * Splits text at newlines into paragraphs, shapes each one, then wraps, measures and places the
 * lines. Widths are held in ems, so trying another size repeats only the wrapping. LayOutText goes
 * down from the wanted size until the text fits with no word cut, and accepts cut words at the
 * smallest size. What still overflows there goes to LayOutShortened, which looks for the longest
 * start that fits.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <ranges>
#include <string>

#include "platform/text/Unicode.h"

namespace korvane {
namespace {

constexpr size_t kLongestText = 4000;
constexpr float kLinePitch = 1.25f;
constexpr float kArabicLinePitch = 1.45f;
constexpr float kBaseline = 0.83f;  // below the top of a line's em, which centres the capitals in it
constexpr float kShrinkStep = 0.95f;
// In the box's units. It absorbs rounding, so that a box as wide as the measured text still holds
// it.
constexpr float kTolerance = 0.01f;

struct Paragraph {
    std::u32string text;
    size_t start = 0;
    std::vector<ShapedGlyph> glyphs;
    // Running sums: advances of 0.5 and 0.25 give 0, 0.5, 0.75, and the width of any stretch is
    // one subtraction.
    std::vector<float> widthBefore;  ///< of each character and of the end, in ems

    float Width(size_t first, size_t end) const { return widthBefore[end] - widthBefore[first]; }

    size_t WithoutTrailingSpaces(size_t first, size_t end) const {
        while (end > first && text[end - 1] == ' ') --end;
        return end;
    }
};

// `first` and `end` count within the paragraph, and the spaces that close the line lie beyond
// `end`.
struct TextLine {
    size_t paragraph;
    size_t first;
    size_t end;
};

struct Wrapping {
    std::vector<TextLine> lines;
    Vec2 ems{};
    bool cutsWords = false;
};

Paragraph ShapeParagraph(std::u32string_view text, size_t start, bool bold) {
    Paragraph paragraph{std::u32string(text), start, {}, std::vector<float>(text.size() + 1)};
    // Replaced one for one, so that positions in the paragraph still match the caller's text.
    std::ranges::replace_if(paragraph.text, IsControlCharacter, U' ');
    paragraph.glyphs = Fonts::Shape(paragraph.text, bold);
    // Glyphs arrive in visual order, so each advance is first booked on its own character. A
    // ligature's whole advance lands on its first character, and the others add nothing.
    for (const ShapedGlyph& glyph : paragraph.glyphs) paragraph.widthBefore[glyph.character + 1] += glyph.advance;
    for (size_t i = 0; i < text.size(); ++i) paragraph.widthBefore[i + 1] += paragraph.widthBefore[i];
    return paragraph;
}

/// Where the line that starts at `first` ends.
size_t LineEnd(const Paragraph& paragraph, size_t first, float width, bool& cutsWord) {
    const std::u32string& text = paragraph.text;
    size_t lastBreak = first;
    // Starting one past `first` gives the line at least one character however narrow the box is,
    // so Wrap always moves on.
    for (size_t next = first + 1; next < text.size(); ++next) {
        if (MayBreakBetween(text[next - 1], text[next])) lastBreak = next;
        // Spaces may hang over the edge. With 1 em per character and a width of 3, "ab cd"
        // overflows at 'd' or before: at 'c' the width is already 4, so the line ends at the break
        // before 'c', which is 3.
        if (text[next] == ' ' || paragraph.Width(first, next + 1) <= width) continue;
        if (lastBreak > first) return lastBreak;
        // The line holds no place to break, so the word is cut before the character that
        // overflows.
        cutsWord = true;
        return next;
    }
    return text.size();
}

/// A text that is shaped once and then tried at several sizes.
class ShapedText {
public:
    ShapedText(std::u32string_view text, const TextStyle& style, Vec2 box)
        : style(style), box(box), pitch(std::ranges::any_of(text, IsArabicScript) ? kArabicLinePitch : kLinePitch) {
        // The `<=` gives empty text one paragraph, and "a\n" a second, empty one.
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            paragraphs.push_back(ShapeParagraph(text.substr(start, end - start), start, style.bold));
            start = end + 1;
        }
    }

    Wrapping Wrap(float size) const {
        // The box is turned into ems: 200 units at size 20 are 10 ems.
        const float width = style.wraps ? (box.x + kTolerance) / size : kUnboundedText;
        Wrapping wrapping;
        for (size_t index = 0; index < paragraphs.size(); ++index) {
            const Paragraph& paragraph = paragraphs[index];
            size_t first = 0;
            // The body runs at least once, so an empty paragraph still takes up a line.
            do {
                const size_t next = LineEnd(paragraph, first, width, wrapping.cutsWords);
                const size_t end = paragraph.WithoutTrailingSpaces(first, next);
                wrapping.lines.push_back({index, first, end});
                wrapping.ems.x = std::max(wrapping.ems.x, paragraph.Width(first, end));
                first = next;
            } while (first < paragraph.text.size());
        }
        // The first line is one em high and each further one adds the pitch: three lines at 1.25
        // make 3.5 ems.
        wrapping.ems.y = 1 + pitch * static_cast<float>(wrapping.lines.size() - 1);
        return wrapping;
    }

    bool Fits(const Wrapping& wrapping, float size) const {
        return wrapping.ems.x * size <= box.x + kTolerance && wrapping.ems.y * size <= box.y + kTolerance;
    }

    TextLayout Place(const Wrapping& wrapping, float size) const {
        const Vec2 covered = wrapping.ems * size;
        // The free space is shared out by the alignment: a block 60 wide in a box of 100 starts at
        // 20 when align.x is 0.5.
        const Vec2 corner = (box - covered) * style.align;
        TextLayout layout;
        layout.size = size;
        layout.extent = {corner.x, corner.y, covered.x, covered.y};
        layout.rightToLeft = StartsRightToLeft(paragraphs.front().text);
        // Lines that are read from the right are flush on the right, though their block stays where it was put.
        const float lineAlign = layout.rightToLeft && style.align.x == 0 ? 1 : style.align.x;
        for (const TextLine& line : wrapping.lines) {
            const Paragraph& paragraph = paragraphs[line.paragraph];
            const float slack = wrapping.ems.x - paragraph.Width(line.first, line.end);
            Vec2 pen(slack * lineAlign, kBaseline + pitch * static_cast<float>(layout.lines++));
            // The glyphs run from left to right over the whole paragraph, so a line picks its own
            // by character and keeps their order.
            for (const ShapedGlyph& glyph : paragraph.glyphs) {
                if (glyph.character < line.first || glyph.character >= line.end) continue;
                const auto character = static_cast<uint32_t>(paragraph.start + glyph.character);
                layout.glyphs.push_back({glyph.id, corner + (pen + glyph.offset) * size, character});
                layout.missingGlyphs += glyph.id.index == 0;
                pen.x += glyph.advance;
            }
        }
        // Measures the spaces that were left off the last line.
        layout.trailingSpace = paragraphs.back().Width(wrapping.lines.back().end, paragraphs.back().text.size()) * size;
        return layout;
    }

private:
    TextStyle style;
    Vec2 box;
    float pitch;
    std::vector<Paragraph> paragraphs;
};

/// The longest start of `text` that fits at `size` with an ellipsis after it. One line is shown however low the box.
TextLayout LayOutShortened(std::u32string_view text, const TextStyle& style, Vec2 box, float size) {
    // Every length is shaped anew, since letters next to the cut may join differently. The full
    // length gets no ellipsis.
    const auto shortened = [&](size_t length) {
        return ShapedText(std::u32string(text.substr(0, length)) + (length < text.size() ? U"…" : U""), style, box);
    };
    const auto fits = [&](size_t length) {
        const Wrapping wrapping = shortened(length).Wrap(size);
        const bool lowEnough = wrapping.lines.size() == 1 || wrapping.ems.y * size <= box.y;
        return lowEnough && wrapping.ems.x * size <= box.x + kTolerance;
    };
    // A binary search, which counts on longer starts not fitting once a shorter one fails. Lengths
    // begin at 1, so the offset of the first failure is the last length that fits: if 6 fails
    // first, the offset is 5. If none fits, it is 0 and the ellipsis stands alone.
    const auto lengths = std::views::iota(size_t{1}, text.size() + 1);
    const ShapedText shaped = shortened(std::ranges::partition_point(lengths, fits) - lengths.begin());
    TextLayout layout = shaped.Place(shaped.Wrap(size), size);
    layout.clipped = true;
    return layout;
}

}  // namespace

TextLayout LayOutText(std::u32string_view text, const TextStyle& style, Vec2 box) {
    // Written as a negation so that NaN is turned away too.
    if (!(style.size > 0)) return {};
    text = text.substr(0, kLongestText);
    const ShapedText shaped(text, style, box);
    // Never above style.size, so a larger minSize just means no shrinking.
    const float smallest = std::min(std::max(style.minSize, 1.0f), style.size);
    // The clamp makes the last size exactly `smallest`, which the `==` below needs in order to end
    // the loop. From 24 with a minimum of 20 the sizes are 24, 22.8, 21.66, about 20.58, and 20.
    for (float size = style.size;; size = std::max(size * kShrinkStep, smallest)) {
        const Wrapping wrapping = shaped.Wrap(size);
        const bool lastTry = size == smallest;
        if (shaped.Fits(wrapping, size) && (!wrapping.cutsWords || lastTry)) return shaped.Place(wrapping, size);
        if (lastTry) return LayOutShortened(text, style, box, size);
    }
}

}  // namespace korvane
