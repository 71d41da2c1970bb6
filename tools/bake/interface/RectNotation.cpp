/*
 * Parses a rectangle written as words into the fields of a `Frame`, and offers the notation to
 * content as `rect`. The words form a queue, and each reader takes its own from the front, so
 * their order is fixed: `fill` and its insets, or an anchor, two sides and a move, and then the
 * pivot. A missing word or one left over throws a `Fault`.
 */
#include "bake/interface/RectNotation.h"

#include <deque>

#include "bake/scene/Draft.h"
#include "platform/core/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Frame.h"

namespace korvane::bake {
namespace {

using Words = std::deque<std::string>;

constexpr std::pair<std::string_view, Vec2> kAnchors[] = {
    {"top-left", {0, 0}},    {"top", {0.5f, 0}},       {"top-right", {1, 0}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 1}}, {"bottom", {0.5f, 1}},    {"bottom-right", {1, 1}}};

/// A share of the parent's side, and units on top.
struct Extent {
    float share = 0;
    float units = 0;
};

std::string Take(Words& words) {
    if (words.empty()) throw Fault("the rectangle ends too early");
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

bool Skip(Words& words, std::string_view keyword) {
    if (words.empty() || words.front() != keyword) return false;
    words.pop_front();
    return true;
}

float Number(std::string_view word) {
    const std::optional<float> number = ParseFloat(word.starts_with('+') ? word.substr(1) : word);
    if (!number) throw Fault("'{}' is no number, and no word that a rectangle has in that place", word);
    return *number;
}

// "100%-40" is a share of 1 and -40 units, "50%" a share of 0.5 alone, and "30" just units.
Extent ReadExtent(std::string_view word) {
    const size_t percent = word.find('%');
    if (percent == word.npos) return {0, Number(word)};
    const std::string_view rest = word.substr(percent + 1);
    return {Number(word.substr(0, percent)) / 100, rest.empty() ? 0 : Number(rest)};
}

// "auto<300" sets a limit for the fit, while "auto>80" gives the side 80 units to begin with.
// `grow` is one number for both axes, so if both sides grow, the second one's counts.
Extent ReadSide(std::string_view word, int axis, Frame& frame) {
    if (word.starts_with("grow")) {
        frame.grow = word == "grow" ? 1 : Number(word.substr(4));
        return {};
    }
    if (!word.starts_with("auto")) return ReadExtent(word);
    (axis == 0 ? frame.fitsWidth : frame.fitsHeight) = true;
    if (word.starts_with("auto<")) frame.fitLimit[axis] = Number(word.substr(5));
    return {0, word.starts_with("auto>") ? Number(word.substr(5)) : 0};
}

void ReadFill(Words& words, Frame& frame) {
    std::vector<float> insets;
    while (!words.empty() && words.front() != "pivot") insets.push_back(Number(Take(words)));
    if (insets.empty()) return;
    if (insets.size() == 3 || insets.size() > 4) throw Fault("'fill' takes one, two or four insets");
    // The order is low x, low y, high x, high y, and a shorter list repeats: 24 and 12 give 24,
    // 12, 24, 12.
    const auto inset = [&](size_t side) { return insets[side % insets.size()]; };
    frame.offsetMin = {inset(0), inset(1)};
    frame.offsetMax = {-inset(2), -inset(3)};
}

void ReadAnchored(Words& words, Frame& frame) {
    // Without an anchor word the rectangle is centred.
    Vec2 anchor(0.5f);
    for (const auto& [name, point] : kAnchors) {
        if (Skip(words, name)) anchor = point;
    }
    const Extent sides[] = {ReadSide(Take(words), 0, frame), ReadSide(Take(words), 1, frame)};
    const bool isMoved = Skip(words, "at");
    for (int axis = 0; axis < 2; ++axis) {
        const Extent move = isMoved ? ReadExtent(Take(words)) : Extent{};
        // At the far edge a positive move goes back into the parent. For "bottom-right 200 50 at
        // 20 10" both x anchors are 1 and the x offsets -220 and -20; in y the offsets are -60 and
        // -10.
        const float inward = anchor[axis] == 1 ? -1 : 1;
        frame.anchorMin[axis] = anchor[axis] * (1 - sides[axis].share) + inward * move.share;
        frame.anchorMax[axis] = frame.anchorMin[axis] + sides[axis].share;
        frame.offsetMin[axis] = inward * move.units - anchor[axis] * sides[axis].units;
        frame.offsetMax[axis] = frame.offsetMin[axis] + sides[axis].units;
    }
}

void ExpandRect(Draft&, DraftObject& object, const Node& value) {
    object.Set("Frame", Node::From(value.Check([&] { return ReadRectNotation(value.Text()); }), value));
}

}  // namespace

KORVANE_EXPANDER("rect", ExpandRect);

Json ReadRectNotation(std::string_view notation) {
    const std::vector<std::string> split = SplitWords(notation);
    Words words(split.begin(), split.end());
    Frame frame;
    Skip(words, "fill") ? ReadFill(words, frame) : ReadAnchored(words, frame);
    // The braces matter: they guarantee that x is taken before y, which parentheses would not.
    if (Skip(words, "pivot")) frame.pivot = Vec2{Number(Take(words)), Number(Take(words))};
    if (!words.empty()) throw Fault("the rectangle has '{}' left over", words.front());

    Json fields;
    for (const FieldInfo& field : TypeOf<Frame>().fields)
        fields[std::string(field.name)] = field.Get(static_cast<Component*>(&frame));
    return fields;
}

}  // namespace korvane::bake
