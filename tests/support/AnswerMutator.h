/*
 * Damages a text with one to four random edits, which may change a byte, cut, insert, repeat a
 * piece or replace a number. The random state lives on from call to call, so a result depends on
 * the seed and on the calls before it: to see a failure again, start from the same seed and make
 * the same calls in the same order.
 */
#pragma once

#include <random>
#include <string>
#include <vector>

namespace korvane {

/// Good answers bent in the ways that a broken server, a proxy or a cut connection would bend them.
class Mutator {
public:
    explicit Mutator(uint32_t seed) : random(seed) {}

    std::string operator()(std::string text) {
        const int edits = Pick(1, 4);
        for (int i = 0; i < edits && !text.empty(); ++i) Edit(text);
        return text;
    }

private:
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
    // Needs a text that is not empty, as the range 0 to -1 is not allowed. The loop in operator()
    // checks this before each edit, because an erase or a resize can leave nothing.
    size_t Spot(const std::string& text) { return static_cast<size_t>(Pick(0, int(text.size()) - 1)); }

    void Edit(std::string& text) {
        static const std::vector<std::string> tokens = {"{",          "}",
                                                        "[",          "]",
                                                        "\"",         ",",
                                                        ":",          "0",
                                                        "-1",         "1e400",
                                                        "2147483648", "-2147483649",
                                                        "null",       "true",
                                                        "\"x\"",      "\\u0000",
                                                        "\\ud800",    "12.5",
                                                        "[]",         "{}",
                                                        "\"\"",       "9999999999999999999999",
                                                        "-0",         "*",
                                                        "_"};
        switch (Pick(0, 5)) {
            case 0: text[Spot(text)] = static_cast<char>(Pick(0, 255)); break;
            case 1: text.erase(Spot(text), static_cast<size_t>(Pick(1, 20))); break;
            case 2: text.insert(Spot(text), tokens[static_cast<size_t>(Pick(0, int(tokens.size()) - 1))]); break;
            case 3: text.resize(Spot(text)); break;
            case 4: {
                const size_t from = Spot(text);
                text.insert(Spot(text), text.substr(from, static_cast<size_t>(Pick(1, 60))));
                break;
            }
            default: {
                // A number becomes something else.
                const size_t digit = text.find_first_of("0123456789", Spot(text));
                if (digit == std::string::npos) break;
                // The spot may fall inside a number: from the 5 of 650, only 50 is replaced. If
                // the digits run to the end of the text, `end` is npos and replace() stops at the
                // last character.
                const size_t end = text.find_first_not_of("0123456789.", digit);
                text.replace(digit, end - digit, tokens[static_cast<size_t>(Pick(0, int(tokens.size()) - 1))]);
            }
        }
    }

    std::mt19937 random;
};

}  // namespace korvane
