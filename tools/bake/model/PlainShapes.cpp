/*
 * Turns a request for one plain shape into a Shell at one level of detail, and registers the
 * makers by name. A maker reads its value and keys, sets up a profile, sections or points, and
 * hands them to a geometry builder. Coarser levels keep fewer sides and steps through Fewer, and
 * lose their bevels. Shapes that have an `axis` are built along y and turned at the end by
 * AlongAxis.
 */
#include "bake/geometry/Outline.h"
#include "bake/geometry/Primitives.h"
#include "bake/model/ShapeKind.h"

namespace korvane::bake {
namespace {

/// The share of a shape's sides, steps or cards that each level of detail keeps.
constexpr float kKeptShare[kDetailLevels] = {1, 0.62f, 0.42f};

// The result does not fall below `least`, unless the count was smaller already and stays as it is.
// Ten sides become 6 at level 1 and 4 at level 2, while 3 with a least of 4 stay 3.
int Fewer(int count, int level, int least) {
    return std::max(RoundToInt(static_cast<float>(count) * kKeptShare[level]), std::min(count, least));
}

/// Lays a shape that runs along y along its `axis`. Its z becomes the height.
Shell AlongAxis(Shell shell, const ShapeRequest& request) {
    // With a span, the length comes from `from` and `to`, so the shape stays along y and `axis` is
    // not read.
    const int axis = request.span ? 1 : ReadAxis(request.shape["axis"], 1);
    if (axis != 1) shell.Move(axis == 0 ? Mat3(kForward, kRight, kUp) : Mat3(kRight, kForward, kUp));
    return shell;
}

std::vector<Vec2> ReadPairs(const Node& list, size_t least) {
    std::vector<Vec2> pairs;
    for (const Node& pair : ReadList(list, least)) pairs.push_back(ReadPair(pair));
    return pairs;
}

// The sizes of a shape along y. Without a span the last number is the length; with one, the span
// is appended in its place, so the same indices serve both. [2, 6] gives 2, 2 and 3, and [2, 1, 6]
// gives 2, 1 and 3.
struct Rod {
    explicit Rod(const ShapeRequest& request) {
        std::vector<float> numbers = request.span ? ReadNumbers(request.value, 1, 2) : ReadNumbers(request.value, 2, 3);
        if (request.span) numbers.push_back(*request.span);
        radius = numbers[0];
        endRadius = numbers[numbers.size() - 2];
        half = numbers.back() / 2;
    }

    // Cylinder unpacks these by position, so their order matters.
    float radius, endRadius, half;
};

Shell Box(const ShapeRequest& request) {
    // With a span the value holds just x and z, and the span is y.
    const Vec3 size = request.span ? Vec3(ReadPair(request.value).x, *request.span, ReadPair(request.value).y)
                                   : ReadTriple(request.value);
    if (std::min({size.x, size.y, size.z}) < 0) request.value.Fail("a size cannot be negative");
    return BoxShell(size, request.Bevel(), ReadPair(request.shape["taper"], Vec2(1)),
                    ReadPair(request.shape["lean"], Vec2(0)));
}

Shell Cylinder(const ShapeRequest& request) {
    const auto [radius, endRadius, half] = Rod(request);
    const float bore = ReadNumber(request.shape["bore"], 0);
    // More bevel than half the length or the thickness of the wall would make the profile cross
    // itself. A radius of 1 with a bore of 0.9 cuts a bevel of 0.3 down to 0.1.
    const float bevel = std::min({request.Bevel(), half, radius - bore, endRadius - bore});
    std::vector<Vec2> profile{
        {radius - bevel, -half}, {radius, bevel - half}, {endRadius, half - bevel}, {endRadius - bevel, half}};
    // The lids run between the outer wall and the bore, and the last point goes down the inner
    // wall to close the loop. An open cylinder keeps just the outer wall.
    if (request.HasLids()) {
        profile.insert(profile.begin(), {bore, -half});
        profile.insert(profile.end(), {{bore, half}, {bore, -half}});
    }
    return AlongAxis(LatheShell(profile, request.Sides(10)), request);
}

Shell Cone(const ShapeRequest& request) {
    const Rod rod(request);
    const Vec2 profile[] = {{0, -rod.half}, {rod.radius, -rod.half}, {0, rod.half}};
    return AlongAxis(LatheShell(profile, request.Sides(10)), request);
}

Shell Sphere(const ShapeRequest& request) {
    const int sides = request.Sides(10);
    const float cut = Clamp01(ReadLength(request.shape["cut"], 1));
    // `cut` is the share of the height that is kept, from the top. 0.5 starts the arc at 0 degrees
    // for a half ball, and 0.25 at 30 degrees, half a radius above the middle.
    const float lowest = cut < 1 ? Degrees(std::asin(1 - 2 * cut)) : -90;
    std::vector<Vec2> profile = ArcProfile({0, 0}, 1, lowest, 90, std::max(RoundToInt(sides * (90 - lowest) / 300), 2));
    // Starting on the axis closes the flat underside of a cut ball.
    profile.insert(profile.begin(), {0, profile[0].y});
    // Scaling comes after the turn, so the radii stay along x, y and z whatever the axis.
    return Moved(AlongAxis(LatheShell(profile, sides), request),
                 Compose(kZero, kNoRotation, ReadTriple(request.value)));
}

// Two quarter arcs with the wall between them. The length is measured between the centres of the
// arcs, so a radius of 1 and a length of 4 reach from -3 to 3.
Shell Capsule(const ShapeRequest& request) {
    const Rod rod(request);
    const int sides = request.Sides(8), steps = std::max(sides / 4, 1);
    std::vector<Vec2> profile = ArcProfile({0, -rod.half}, rod.radius, -90, 0, steps);
    std::ranges::copy(ArcProfile({0, rod.half}, rod.endRadius, 0, 90, steps), std::back_inserter(profile));
    return AlongAxis(LatheShell(profile, sides), request);
}

Shell Spun(std::span<const Vec2> profile, const ShapeRequest& request, int usualSides) {
    return AlongAxis(LatheShell(profile, request.Sides(usualSides), ReadLength(request.shape["arc"], 360)), request);
}

Shell Ring(const ShapeRequest& request) {
    const Vec2 radii = ReadPair(request.value);
    return Spun(ArcProfile({radii.x, 0}, radii.y, -180, 180, request.level == 0 ? 5 : 3), request, 12);
}

Shell Lathe(const ShapeRequest& request) { return Spun(ReadPairs(request.value, 2), request, 10); }

Shell Lump(const ShapeRequest& request) {
    constexpr float kUsualRoughness = 0.2f;
    const int facets = ReadCount(request.shape["facets"], 1, 0, 3) - request.level;
    const Vec3 radii = ReadTriple(request.value);
    // Each level takes one off, so the usual 1 is -1 at level 2. Where `solid` has been set, even
    // to false, the count stops at 0.
    Shell ball = FacetedBall(request.site.style.solidity ? std::max(facets, 0) : facets);
    if (!request.shape["rough"]) ball.Dent(kUsualRoughness, request.site.seed);
    return Moved(ball, Compose(kZero, kNoRotation, radii));
}

Shell Extrude(const ShapeRequest& request) {
    const Shell plan = ExtrudedShell(ReadPairs(request.value, 3), ReadLength(request.shape["depth"]), request.Bevel());
    // Without an `axis` the depth lies along x, not along y as AlongAxis would leave it.
    return request.shape["axis"] ? AlongAxis(plan, request) : Moved(plan, Mat3(kForward, kRight, kUp));
}

Shell Tube(const ShapeRequest& request) {
    const int steps = Fewer(ReadCount(request.shape["curve"], 1), request.level, 1);
    return TubeShell(CurveThrough(request.site.ReadPoints(request.value, 2), steps),
                     ReadNumbers(request.shape["radius"]), request.Sides(6), request.HasLids());
}

Shell Loft(const ShapeRequest& request) {
    std::vector<LoftSection> sections;
    for (const Node& section : ReadList(request.value, 2)) {
        std::vector<float> numbers = ReadNumbers(section, 3, 5);
        // A section is its height, two sizes and an optional shift in x and z, filled with 0 when
        // left out. [2, 1, 0.5] is centred at (0, 2, 0).
        numbers.resize(5);
        sections.push_back({{numbers[3], numbers[0], numbers[4]}, {numbers[1], numbers[2]}});
    }
    // An odd number of sides would make a symmetrical shape lopsided.
    const int sides = request.Sides(8), kept = request.level > 0 ? sides + sides % 2 : sides;
    return AlongAxis(LoftShell(sections, ReadNumber(request.shape["round"], 0.5f), kept, request.HasLids()), request);
}

Shell Leaf(const ShapeRequest& request) {
    const Vec2 size = ReadPair(request.value);
    const bool pictured = !request.site.style.material.empty();
    Shell leaf = LeafShell({.length = size.x,
                            .width = size.y,
                            .bendDegrees = ReadNumber(request.shape["bend"], 0),
                            .foldDegrees = request.level == 0 ? ReadNumber(request.shape["fold"], 0) : 0,
                            .steps = Fewer(ReadCount(request.shape["steps"], 4, 2), request.level, 2),
                            .teeth = !pictured && ReadFlag(request.shape["teeth"]),
                            .pictured = pictured});
    if (!pictured) leaf.AddBacks();
    return leaf;
}

Shell Sheet(const ShapeRequest& request) {
    Shell sheet;
    sheet.AddPolygon(request.site.ReadPoints(request.value, 3));
    if (sheet.points.size() == 4) sheet.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    sheet.AddBacks();
    return sheet;
}

Shell Card(const ShapeRequest& request) { return CardShell(ReadPair(request.value)); }

Shell Crown(const ShapeRequest& request) {
    const Vec3 radii = ReadTriple(request.value);
    const int all = ReadCount(request.shape["cards"], 12);
    // Applying Fewer twice thins out cards faster than sides. 12 cards become 4 at level 1 and 3
    // at level 2, where each grows by the cube root of 4, about 1.59.
    const int kept = std::max(Fewer(Fewer(all, request.level, 2), request.level, 2), std::min(all, 3));
    // Fewer cards are bigger, so that the crown stays about as dense.
    const float growth = std::cbrt(static_cast<float>(all) / static_cast<float>(kept));
    return CrownShell(radii, kept, ReadLength(request.shape["size"], radii.x) * growth, request.site.seed);
}

// The macro names its constant by the line, so two registrations cannot share one. `from` and `to`
// belong to box and the kinds that use Rod, whose makers can take a length from the span.
KORVANE_SHAPE({.name = "box", .keys = {"bevel", "taper", "lean", "from", "to"}, .form = Box});
KORVANE_SHAPE({.name = "cylinder",
               .keys = {"sides", "bevel", "bore", "open", "axis", "from", "to"},
               .form = Cylinder,
               .isRound = true});
KORVANE_SHAPE({.name = "cone", .keys = {"sides", "axis", "from", "to"}, .form = Cone, .isRound = true});
KORVANE_SHAPE({.name = "sphere", .keys = {"sides", "cut", "axis"}, .form = Sphere, .isRound = true});
KORVANE_SHAPE({.name = "capsule", .keys = {"sides", "axis", "from", "to"}, .form = Capsule, .isRound = true});
KORVANE_SHAPE({.name = "ring", .keys = {"sides", "arc", "axis"}, .form = Ring, .isRound = true});
KORVANE_SHAPE({.name = "lathe", .keys = {"sides", "arc", "axis"}, .form = Lathe, .isRound = true});
KORVANE_SHAPE({.name = "lump", .keys = {"facets"}, .form = Lump});
KORVANE_SHAPE({.name = "extrude", .keys = {"depth", "bevel", "axis"}, .form = Extrude});
KORVANE_SHAPE({.name = "tube", .keys = {"radius", "sides", "curve", "open"}, .form = Tube, .isRound = true});
KORVANE_SHAPE({.name = "loft", .keys = {"round", "sides", "open", "axis"}, .form = Loft, .isRound = true});
KORVANE_SHAPE(
    {.name = "leaf", .keys = {"bend", "fold", "steps", "teeth"}, .form = Leaf, .isRound = true, .fade = kForward});
KORVANE_SHAPE({.name = "sheet", .form = Sheet});
KORVANE_SHAPE({.name = "card", .form = Card});
KORVANE_SHAPE({.name = "crown", .keys = {"cards", "size"}, .form = Crown});

}  // namespace

// The two finer levels keep at least 4 sides and the coarsest 3, unless fewer were asked for.
int ShapeRequest::Sides(int usual) const {
    return Fewer(ReadCount(shape["sides"], usual, 3, 128), level, level + 1 < kDetailLevels ? 4 : 3);
}

}  // namespace korvane::bake
