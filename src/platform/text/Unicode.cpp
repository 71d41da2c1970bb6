/*
 * Converts between UTF-8 and UTF-32 and answers what shaping and layout ask about characters:
 * script, direction, and where a line may break. The answers come from fixed code point ranges and
 * short lists, with no state. Decoding does not fail on bad input but puts in a replacement
 * character and carries on, so decoded text holds only valid code points.
 */
#include "platform/text/Unicode.h"

#include <algorithm>
#include <bit>

namespace korvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::u32string_view kNeverStartsALine =
    U"、。，．！？：；）」』】》〉・ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.!?:;)%";
constexpr std::u32string_view kNeverEndsALine = U"（「『【《〈(";

bool Within(char32_t character, char32_t first, char32_t last) { return character >= first && character <= last; }

// The first range runs from the radicals over kana to the unified ideographs, the second holds the
// full-width forms.
bool IsIdeographic(char32_t character) {
    return Within(character, 0x2E80, 0x9FFF) || Within(character, 0xFF00, 0xFFEF);
}

bool IsLeftToRightLetter(char32_t character) {
    return Within(character, 'A', 'Z') || Within(character, 'a', 'z') || Within(character, 0xC0, 0x52F) ||
           IsIdeographic(character);
}

/// Takes one character, or one bad byte, off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    // Indexed by length in bytes. A smaller value was encoded with more bytes than it needs and is
    // refused below: C0 80 would give 0, under the 0x80 for two bytes.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead goes first and the rest only on success, so a bad sequence costs one byte and the
    // next call looks at the following byte afresh.
    text.remove_prefix(1);
    // The leading one bits give the length: E2 is 11100010, so 3. A single one marks a
    // continuation byte with no lead before it.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // Keeps the lead's payload, to which each further byte adds six bits: E2 82 AC goes 2, 0x82,
    // 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    if (!Within(character, kSmallestOfLength[length], 0x10FFFF) || Within(character, 0xD800, 0xDFFF))
        return kReplacement;
    text.remove_prefix(length - 1);
    return character;
}

char32_t Capital(char32_t letter) {
    const bool latin1 = Within(letter, U'à', U'þ') && letter != U'÷';
    // In these ranges a capital lies 0x20 below its small letter.
    if (Within(letter, 'a', 'z') || latin1 || Within(letter, U'а', U'я')) return letter - 0x20;
    // Has to come before the range test below, which would turn U+0131 into the dotted capital
    // U+0130.
    if (letter == U'ı') return 'I';
    if (letter == U'ё') return U'Ё';
    // Here capitals are even and their small letters the odd number after, so clearing the low bit
    // turns U+0101 into U+0100 and leaves capitals alone.
    const bool followsItsCapital = Within(letter, U'ā', U'ķ') || Within(letter, U'ŋ', U'ŷ');
    return followsItsCapital ? letter & ~1u : letter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeadOfTail[] = {0, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t character : text) {
        // The number of bytes after the lead, 0 to 3. U+20AC has 2, so the lead is E0 | 2 = E2,
        // then 82 and AC follow.
        int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        encoded += static_cast<char>(kLeadOfTail[tail] | character >> 6 * tail);
        while (tail-- > 0) encoded += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return encoded;
}

std::u32string ToCapitals(std::u32string_view text, bool turkish) {
    std::u32string capitals;
    for (const char32_t letter : text) {
        // One letter becomes two, so positions in the result may differ from those in `text`.
        if (letter == U'ß') {
            capitals += U"SS";
        } else {
            capitals += turkish && letter == 'i' ? U'İ' : Capital(letter);
        }
    }
    return capitals;
}

bool IsControlCharacter(char32_t character) { return character < ' ' || Within(character, 0x7F, 0x9F); }

bool IsArabicScript(char32_t character) {
    return Within(character, 0x600, 0x6FF) || Within(character, 0x750, 0x77F) || Within(character, 0xFB50, 0xFDFF) ||
           Within(character, 0xFE70, 0xFEFC);
}

bool StartsRightToLeft(std::u32string_view text) {
    // Spaces, ASCII digits and punctuation are passed over, so a leading number does not decide
    // the direction. A text with no letter counts as left to right.
    const auto letter =
        std::ranges::find_if(text, [](char32_t c) { return IsArabicScript(c) || IsLeftToRightLetter(c); });
    return letter != text.end() && IsArabicScript(*letter);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // The prohibitions come first and outrank the permissions below. As no break comes before a
    // space, a run of spaces stays with the line it follows.
    if (after == ' ' || kNeverStartsALine.find(after) != kNeverStartsALine.npos) return false;
    if (kNeverEndsALine.find(before) != kNeverEndsALine.npos) return false;
    // A hyphen allows a break only before a letter, so "well-known" may part but "3-4" stays
    // whole.
    return before == ' ' || (before == '-' && IsLeftToRightLetter(after)) || IsIdeographic(before) ||
           IsIdeographic(after);
}

}  // namespace korvane
