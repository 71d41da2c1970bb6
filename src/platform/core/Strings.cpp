/*
 * Trims, splits, joins, replaces and parses text without changing its input. The three number
 * parsers share one template, which trims first and then insists that the whole remainder is a
 * number. Failure to parse is an empty optional, whereas an unclosed quote in SplitWords throws.
 */
#include "platform/core/Strings.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/core/Fault.h"

namespace korvane {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars rejects a leading plus, so it is dropped here; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc{} && end == text.data() + text.size();
    // from_chars reads "inf" and "nan" as floating-point numbers, hence the finite test. "12px"
    // fails because reading stops before the end.
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Bytes outside the 26 letters, including those of UTF-8 sequences, pass unchanged.
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is always a piece, so empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quote && Contains(" \t\r\n", {&c, 1})) {
            inWord = false;
            continue;
        }
        // The word starts before the quote is looked at, so a pair of quotes with nothing inside
        // still makes an empty word, and a"b c"d is one word.
        if (!std::exchange(inWord, true)) words.emplace_back();
        // Outside quotes a backslash takes the next character literally; in double quotes it does
        // so just for a double quote or a backslash, and in single quotes not at all. A backslash
        // at the very end stands for itself.
        const bool escapes = c == '\\' && i + 1 < line.size() &&
                             (!quote || (quote == '"' && (line[i + 1] == '"' || line[i + 1] == '\\')));
        if (escapes) {
            words.back() += line[++i];
        } else if (quote ? c == quote : c == '"' || c == '\'') {
            quote = quote ? 0 : c;
        } else {
            words.back() += c;
        }
    }
    if (quote) throw Fault("a quote is left open in: {}", line);
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty pattern would match forever without advancing, so it leaves the text as it is.
    // Replacements are not searched again: "aaa" with "aa" to "b" gives "ba".
    for (size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace korvane
