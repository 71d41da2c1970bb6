#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// Every byte that is no part of a well-formed character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Capitals for the Latin and Cyrillic alphabets. Turkish keeps the dot on its i.
std::u32string ToCapitals(std::u32string_view text, bool turkish);

bool IsControlCharacter(char32_t character);
bool IsArabicScript(char32_t character);
/// Whether the first letter of the text belongs to a script that is written from the right.
bool StartsRightToLeft(std::u32string_view text);
/// Whether a line may end between the two: after a space or a hyphen, and between Chinese or Japanese characters
/// unless that would strand punctuation.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace korvane
