/*
 * Lays out short strings in boxes of known size and checks line counts, pens, extents, clipping
 * and missing glyphs. Pens are looked up by the index of a character in the text, so an assertion
 * names a character whatever order the glyphs are stored in. The Unicode tests at the end need no
 * engine and check decoding and capitals alone.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/core/Strings.h"
#include "platform/storage/Csv.h"
#include "platform/text/Localisation.h"
#include "platform/text/Unicode.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

using Typesetting = EngineTest;

constexpr Vec2 kRoomy{kUnboundedText, kUnboundedText};

// The index counts code points of the laid-out text, and that character must have a glyph in the
// layout.
Vec2 PenOf(const TextLayout& layout, uint32_t character) {
    return std::ranges::find(layout.glyphs, character, &PlacedGlyph::character)->pen;
}

TEST_F(Typesetting, EveryTranslationHasItsGlyphs) {
    for (const CsvLine& line : ReadCsv(Assets::Read(std::string(kLocalisationTable)))) {
        const std::u32string text = DecodeUtf8(Join(line, " "));
        EXPECT_EQ(LayOutText(text + ToCapitals(text, true), {}, kRoomy).missingGlyphs, 0) << line.back();
    }
    // The emoji has no glyph and is counted once, which shows that the zeros above come from a
    // count that works.
    EXPECT_EQ(LayOutText(U"a\U0001F600", {}, kRoomy).missingGlyphs, 1);
}

TEST_F(Typesetting, ArabicIsJoinedAndRunsFromTheRightLineByLine) {
    const TextLayout alone = LayOutText(U"م", {}, kRoomy);
    for (const PlacedGlyph& glyph : LayOutText(U"ممم", {}, kRoomy).glyphs)
        EXPECT_NE(glyph.id.index, alone.glyphs[0].id.index);

    // Characters 0 to 3 are the first word, 5 and 6 the digits, and 8 begins the last word, which
    // must land on the second line. Pens grow downwards in y.
    const TextLayout wrapped = LayOutText(U"سلام 12 عليكم", {}, {90, 200});
    ASSERT_EQ(wrapped.lines, 2);
    EXPECT_GT(PenOf(wrapped, 0).x, PenOf(wrapped, 6).x);
    EXPECT_LT(PenOf(wrapped, 5).x, PenOf(wrapped, 6).x);  // numbers still run from the left
    EXPECT_LT(PenOf(wrapped, 0).y, PenOf(wrapped, 8).y);
}

TEST_F(Typesetting, JapaneseWrapsAnywhereButBeforePunctuation) {
    // The box is 100.8 wide, room for four characters of 24 but not five. Character 4 is the full
    // stop, so character 3 has to share its line.
    const TextLayout layout = LayOutText(U"敵を倒せ。急げ", {}, {4.2f * 24, 200});
    EXPECT_EQ(layout.lines, 2);
    EXPECT_EQ(PenOf(layout, 3).y, PenOf(layout, 4).y);
}

TEST_F(Typesetting, TextShrinksBeforeItCutsAWordAndNeverLeavesItsBox) {
    // Empty text still counts as one line. Eight lines are asked for in the last case and four are
    // kept, with the cut reported as clipped.
    const struct {
        std::u32string text;
        int lines;
        bool clipped;
    } cases[] = {{U"", 1, false},
                 {U"one two three four", 2, false},
                 {U"Einstellungsseite", 1, false},
                 {std::u32string(100000, 'W'), 4, true},
                 {U"a\n\n\n\n\n\n\nb", 4, true}};
    for (const auto& c : cases) {
        const TextLayout layout = LayOutText(c.text, {.size = 24, .minSize = 12}, {130, 60});
        SCOPED_TRACE(EncodeUtf8(c.text.substr(0, 20)));
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_EQ(layout.clipped, c.clipped);
        EXPECT_LE(layout.extent.width, 130.1f);
        EXPECT_LE(layout.extent.height, 60.1f);
    }
}

TEST(Unicode, BadBytesBecomeReplacementsAndTheRestSurvives) {
    // Each bad byte gives one replacement: a sequence cut short after two bytes gives two, an
    // encoded surrogate three.
    const std::pair<std::string_view, std::string_view> cases[] = {{"aé語😀", "aé語😀"},      {"\x80z", "�z"},
                                                                   {"z\xe8\xaa", "z��"},    {"\xc0\xaf", "��"},
                                                                   {"\xed\xa0\x80", "���"}, {"\xf8z", "�z"}};
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(EncodeUtf8(DecodeUtf8(bytes)), shown);
}

TEST(Unicode, CapitalsFollowTheLanguage) {
    EXPECT_EQ(ToCapitals(U"größe œil ёж", false), U"GRÖSSE ŒIL ЁЖ");
    // With the flag set, dotted and dotless i keep their difference in capitals, as Turkish needs.
    EXPECT_EQ(ToCapitals(U"iyi ışığı", true), U"İYİ IŞIĞI");
}

}  // namespace
}  // namespace korvane
