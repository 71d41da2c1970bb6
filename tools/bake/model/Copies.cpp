/*
 * Works out the places where a repeated shape stands. ReadCopies starts with a single plain copy
 * and crosses it with the list from each repeat key that the shape has, so the counts multiply and
 * an earlier key lies outside a later one. The readers keep no state between calls; those that
 * need bones, ground or dice take them from the site.
 */
#include "bake/model/Copies.h"

#include "bake/geometry/Noise.h"
#include "bake/geometry/Outline.h"

namespace korvane::bake {
namespace {

using Copies = std::vector<ShapeCopy>;

constexpr size_t kMostCopies = 20'000;

Copies Crossed(const Copies& outer, const Copies& inner, const Node& origin) {
    // Tested before any copy is made: 200 times 101 is 20200 and fails. An empty list on either
    // side leaves no copies.
    if (outer.size() * inner.size() > kMostCopies) origin.Fail("more than {} copies; use a scatter", kMostCopies);
    Copies copies;
    for (const ShapeCopy& a : outer) {
        // The inner list runs fastest. AddShape numbers the copies in this order, so another order
        // would give them other dice.
        for (const ShapeCopy& b : inner) {
            // Two swaps of sides cancel out, hence the comparison.
            copies.push_back({a.outer * b.outer, a.inner * b.inner, a.lift + b.lift, a.sidesSwapped != b.sidesSwapped});
        }
    }
    return copies;
}

// The height goes into the matrix and also into the lift, from which Position restores it after a
// drop onto the ground.
ShapeCopy Offset(Vec3 offset, const Mat4& inner = Mat4(1)) { return {Shifted(offset), inner, offset.y}; }

Copies Mirror(const Node& axes, const Site&) {
    Copies copies(1);
    // Each letter doubles the copies: "xz" gives the plain one, its z image, its x image and the
    // one mirrored both ways.
    for (const char name : axes.Text()) {
        const int axis = ReadAxis(Node::From(std::string(1, name), axes), 0);
        ShapeCopy image{.sidesSwapped = axis == 0};
        image.outer[axis][axis] = -1;
        copies = Crossed(copies, {{}, image}, axes);
    }
    return copies;
}

Copies InBone(const Node& name, const Site& site) {
    const RigBone& bone = site.rig->Require(name);
    return {{.outer = Compose(bone.position, bone.rotation)}};
}

Copies Around(const Node& node, const Site&) {
    if (node.IsMap()) node.AllowOnly({"count", "axis", "arc", "from"});
    const int count = ReadCount(node.IsMap() ? node["count"] : node, 0);
    const Vec3 axis = Mat3(1)[ReadAxis(node["axis"], 1)];
    // The arc is divided by the count, so the last copy stops one step short of its end: 4 in a
    // full circle stand at 0, 90, 180 and 270, without a double at 360.
    const float first = ReadNumber(node["from"], 0), step = ReadNumber(node["arc"], 360) / static_cast<float>(count);
    Copies copies;
    for (int i = 0; i < count; ++i) copies.push_back({Compose(kZero, AngleAxis(first + step * i, axis))});
    return copies;
}

Copies Along(const Node& node, const Site& site) {
    node.AllowOnly({"line", "every", "curve", "stretch"});
    const float every = ReadLength(node["every"]);
    std::vector<Vec3> stops =
        EvenlyAlong(CurveThrough(site.ReadPoints(node["line"], 2), ReadCount(node["curve"], 1)), every);
    // The first point decides for the whole line. The stops are spaced before they drop, so bumps
    // in the ground do not change their number.
    if (const auto lift = ReadLift(node["line"][0])) {
        for (Vec3& stop : stops) stop = site.OnGround(stop, *lift);
    }
    Copies copies;
    for (size_t i = 0; i < stops.size(); ++i) {
        const Vec3 ahead = i + 1 < stops.size() ? stops[i + 1] - stops[i] : stops[i] - stops[i - 1];
        Mat4 frame = Compose(stops[i], Euler(0, YawOf(ahead), 0));
        // Stretched copies fill the gaps between stops, so the last stop gets none. With "every"
        // at 2 and the next stop at (0, 1, 2) from here, the z axis becomes (0, 0.5, 1), and a
        // shape 2 long reaches from one stop to the other.
        if (ReadFlag(node["stretch"])) {
            if (i + 1 == stops.size()) break;
            // Sheared and not tilted, so that posts stay upright on a slope.
            frame[2] = Vec4(ahead / every, 0);
            frame[3] += Vec4(ahead / 2.f, 0);
        }
        copies.push_back({frame});
    }
    return copies;
}

Copies Spots(const Node& node, const Site&) {
    Copies copies;
    for (const Node& spot : ReadList(node, 1)) {
        std::vector<float> numbers = ReadNumbers(spot, 3, 4);
        // The fourth number, a turn about the vertical, is optional and becomes 0.
        numbers.resize(4);
        copies.push_back(Offset({numbers[0], numbers[1], numbers[2]}, Compose(kZero, Euler(0, numbers[3], 0))));
    }
    return copies;
}

Copies Stack(const Node& node, const Site& site) {
    node.AllowOnly({"columns", "high", "step"});
    const glm::ivec2 columns = ReadPair(node["columns"], Vec2(1)), high = ReadPair(node["high"]);
    const Vec3 step = ReadTriple(node["step"]);
    RandomStream dice(site.seed);
    Copies copies;
    for (int column = 0; column < columns.x * columns.y; ++column) {
        // The height is drawn once for each column, as the loop starts. A height of 3 gives the
        // layers 2, 1 and 0, and a height of 0 gives none.
        for (int layer = dice.Range(high.x, high.y + 1) - 1; layer >= 0; --layer) {
            // Columns fill x first: with 3 by 2, column 4 stands at x 1 and z 1.
            copies.push_back(Offset(step * Vec3(column % columns.x, layer, column / columns.x)));
        }
    }
    return copies;
}

Copies Array(const Node& node, const Site&) {
    Copies copies(1);
    for (const Node& row : node.OneOrMany()) {
        row.AllowOnly({"count", "step", "turn", "scale"});
        const Vec3 step = ReadTriple(row["step"], kZero), turn = ReadTurn(row["turn"]);
        const Vec3 scale = ReadTriple(row["scale"], kOne);
        Copies line;
        for (int i = 0; i < ReadCount(row["count"], -1, 0); ++i) {
            const Vec3 steps(static_cast<float>(i));
            // Turn and scale go into the inner matrix, so they change the copies without bending
            // the row. Copy 0 is unchanged, and a scale of 0.5 makes copy 2 a quarter of the size.
            line.push_back(Offset(step * steps, Compose(kZero, Euler(turn * steps), glm::pow(scale, steps))));
        }
        copies = Crossed(copies, line, row);
    }
    return copies;
}

// The order is the nesting. With "mirror" before "in", the image is taken across the model and not
// across the bone.
constexpr struct {
    std::string_view key;
    Copies (*read)(const Node& node, const Site& site);
} kRepeats[] = {{"mirror", Mirror}, {"in", InBone},   {"around", Around}, {"along", Along},
                {"spots", Spots},   {"stack", Stack}, {"array", Array}};

}  // namespace

KeyList RepeatKeys() {
    KeyList keys;
    for (const auto& repeat : kRepeats) keys.push_back(repeat.key);
    return keys;
}

std::vector<ShapeCopy> ReadCopies(const Node& shape, const Site& site) {
    Copies copies(1);
    for (const auto& [key, read] : kRepeats) {
        if (const Node node = shape[key]) copies = Crossed(copies, read(node, site), node);
    }
    return copies;
}

}  // namespace korvane::bake
