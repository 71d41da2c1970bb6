/*
 * Turns nodes into numbers, vectors, flags and lists, and fails at the node when a value does not
 * fit. Lengths, counts, flags, pairs and triples rest on ReadNumber, so arithmetic works in them
 * too. A fallback is used when the node is absent, not when its value is wrong.
 */
#include "bake/model/Values.h"

#include "bake/core/Arithmetic.h"
#include "platform/core/Strings.h"

namespace korvane::bake {

float ReadNumber(const Node& node) {
    const std::string& text = node.Text();
    // Plain numbers come first, then the two flags, and what is left is taken as arithmetic.
    if (const auto number = ParseFloat(text)) return *number;
    if (text == "true" || text == "false") return text == "true";
    const auto value = static_cast<float>(node.Check([&] { return Evaluate(text); }));
    if (!std::isfinite(value)) node.Fail("\"{}\" is not a finite number", text);
    return value;
}

float ReadNumber(const Node& node, float fallback) { return node ? ReadNumber(node) : fallback; }

float ReadLength(const Node& node) {
    const float length = ReadNumber(node);
    if (length <= 0) node.Fail("expected a number above 0");
    return length;
}

float ReadLength(const Node& node, float fallback) { return node ? ReadLength(node) : fallback; }

int ReadCount(const Node& node, int fallback, int least, int most) {
    // Fractions are rounded, not refused, so 2.6 counts as 3. The fallback has to lie in the range
    // too.
    const int count = node ? RoundToInt(ReadNumber(node)) : fallback;
    if (count < least || count > most) node.Fail("expected a whole number from {} to {}", least, most);
    return count;
}

// Any number but 0 is true, so 0.5 and -1 are as well.
bool ReadFlag(const Node& node, bool fallback) { return ReadNumber(node, fallback) != 0; }

std::vector<float> ReadNumbers(const Node& node, size_t least, size_t most) {
    std::vector<float> numbers;
    for (const Node& item : node.IsList() ? node.Items() : std::vector{node}) numbers.push_back(ReadNumber(item));
    if (numbers.size() < least || numbers.size() > most) {
        node.Fail("expected {} numbers",
                  least == most ? fmt::format("{}", least) : fmt::format("{} to {}", least, most));
    }
    return numbers;
}

Vec2 ReadPair(const Node& node) {
    // A list must have both numbers, so [3] fails where a plain 3 gives (3, 3).
    const std::vector<float> numbers = ReadNumbers(node, node.IsList() ? 2 : 1, 2);
    return {numbers.front(), numbers.back()};
}

Vec2 ReadPair(const Node& node, Vec2 fallback) { return node ? ReadPair(node) : fallback; }

Vec3 ReadTriple(const Node& node) {
    if (!node.IsList()) return Vec3(ReadNumber(node));
    const std::vector<float> numbers = ReadNumbers(node, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Vec3 ReadTriple(const Node& node, Vec3 fallback) { return node ? ReadTriple(node) : fallback; }

// A lone 30 becomes (0, 30, 0), and an absent node no turn.
Vec3 ReadTurn(const Node& node) { return node.IsList() ? ReadTriple(node) : Vec3(0, ReadNumber(node, 0), 0); }

int ReadAxis(const Node& node, int fallback) {
    if (!node) return fallback;
    if (node.Text() != "x" && node.Text() != "y" && node.Text() != "z") node.Fail("expected x, y or z");
    // Works because the three letters are consecutive and the check above lets nothing else
    // through.
    return node.Text()[0] - 'x';
}

const std::vector<Node>& ReadList(const Node& node, size_t least) {
    if (node.Items().size() < least) node.Fail("expected a list of at least {}", least);
    return node.Items();
}

bool IsWanted(const Node& node) {
    const auto holds = [](const Node& condition) {
        // This compares text, not numbers, so "0.0" holds. A condition with no value does not.
        return !condition.IsNull() && condition.Text() != "false" && condition.Text() != "0" &&
               !condition.Text().empty();
    };
    return (!node["if"] || holds(node["if"])) && !(node["unless"] && holds(node["unless"]));
}

KeyList Joined(std::initializer_list<KeyList> lists) {
    KeyList joined;
    // Order and duplicates are kept. The views are copied, not their characters, which must
    // outlive the list.
    for (const KeyList& list : lists) joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

}  // namespace korvane::bake
