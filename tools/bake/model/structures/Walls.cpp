/*
 * Turns lines of corners into walls, rooms and invisible bounds. Corners first become stretches
 * with mitred ends, then openings are cut into them, and only then is anything built, because the
 * building steps read the finished list of openings. A course is the wall between two heights
 * minus its openings, and the same routine yields the wall itself, its base, its cap and the
 * bounds. Where windows are to be shut from far off, the coarsest level of detail gets simpler
 * shells of its own while the finer levels keep the real holes.
 */
#include "bake/geometry/Primitives.h"
#include "bake/model/ShapeKind.h"
#include "bake/model/Surfaces.h"

namespace korvane::bake {
namespace {

constexpr float kUsualThickness = 0.3f;
constexpr float kFooting = 0.5f;  // how deep a wall goes into uneven ground
const KeyList kWallKeys = {"thickness", "base", "cap", "frame", "openings", "shutFar"};

/// A door or a window, in metres along its stretch of wall and up from its foot.
struct Opening {
    float left, right, bottom, top;
    Node node;

    /// The points of its head from left to right, `inset` metres inside it.
    std::vector<Vec2> Head(float inset) const {
        if (!ReadFlag(node["arch"])) return {{left + inset, top - inset}, {right - inset, top - inset}};
        // An arch is half a circle as wide as the opening: 1 wide with its top at 2.2, it springs
        // at 1.7. The inset changes the radius and not the centre, and a negative one gives a line
        // outside the opening.
        const float radius = (right - left) / 2;
        return ArcProfile({left + radius, top - radius}, radius - inset, 180, 0, 7);
    }
};

/// A straight piece of wall.
struct Stretch {
    Vec3 from, to;
    /// Across the wall at each end, slanted to meet its neighbour.
    Vec3 fromMitre, toMitre;
    /// Whether the end meets the next stretch, which hides it.
    bool joinedFrom = false, joinedTo = false;
    std::vector<Opening> openings;

    float Length() const { return korvane::Length(Horizontal(to - from)); }
    Vec3 Along() const { return Normalized(Horizontal(to - from)); }
    Vec3 Across() const { return Normalized(Cross(kUp, to - from)); }

    /// An outline in metres along and up the wall, given thickness.
    Shell Slab(std::span<const Vec2> outline, float thickness) const {
        Shell slab = ExtrudedShell(outline, thickness, 0);
        for (Vec3& point : slab.points) {
            // Only points at or past an end are slanted, so an outline that should meet the
            // neighbour has to reach 0 or Length(). The two ends of the line may differ in height:
            // the slab then climbs along it while its edges across the run stay upright.
            const Vec3 across = point.x <= 0 ? fromMitre : point.x >= Length() ? toMitre : Across();
            point = glm::mix(from, to, point.x / Length()) + across * point.y + kUp * point.z;
        }
        return slab;
    }
    Shell Block(float left, float right, float bottom, float top, float thickness) const {
        // Callers may pass gaps that have closed up, such as the strip under a door whose foot is
        // also the wall's.
        if (right <= left || top <= bottom) return {};
        return Slab(std::array{Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top), Vec2(left, top)}, thickness);
    }
};

std::vector<Stretch> Stretches(const std::vector<Vec3>& corners, bool closed) {
    std::vector<Stretch> stretches;
    for (size_t i = 0; i + (closed ? 0 : 1) < corners.size(); ++i) {
        Stretch& stretch = stretches.emplace_back(Stretch{corners[i], corners[(i + 1) % corners.size()]});
        stretch.fromMitre = stretch.toMitre = stretch.Across();
    }
    for (size_t i = 0; i + (closed ? 0 : 1) < stretches.size(); ++i) {
        Stretch &before = stretches[i], &after = stretches[(i + 1) % stretches.size()];
        // Divided by this, the sum reaches exactly 1 along both normals, so the thickness holds
        // round the corner: at a right angle the mitre is 1.41 long. The lower limit keeps a wall
        // that doubles back from growing a spike, as no mitre gets longer than about 2.6.
        const float sharpness = std::max(1 + Dot(before.Across(), after.Across()), 0.3f);
        before.toMitre = after.fromMitre = (before.Across() + after.Across()) / sharpness;
        before.joinedTo = after.joinedFrom = true;
    }
    return stretches;
}

/// Where the middles of an opening and of its repeats lie.
std::vector<float> Middles(const Node& opening) {
    opening.AllowOnly({"at", "side", "size", "sill", "arch", "count", "every", "pane"});
    std::vector<float> middles;
    for (int i = 0; i < ReadCount(opening["count"], 1); ++i) {
        // With `at` 2, `every` 3 and `count` 3 the middles are 2, 5 and 8; `every` is read only
        // from the second one on.
        middles.push_back(ReadNumber(opening["at"], 0) + (i > 0 ? ReadNumber(opening["every"]) * i : 0));
    }
    return middles;
}

void Cut(Stretch& stretch, const Node& node, float middle) {
    const Vec2 size = ReadPair(node["size"]);
    const float sill = ReadNumber(node["sill"], 0);
    const Opening opening{middle - size.x / 2, middle + size.x / 2, sill, sill + size.y, node};
    if (opening.left < 0 || opening.right > stretch.Length()) node.Fail("the opening reaches past a corner or an end");
    for (const Opening& other : stretch.openings) {
        // Heights are left out of the test because Course deals with one opening at a time along
        // the wall. Two that merely touch pass.
        if (other.left < opening.right && opening.left < other.right)
            node.Fail("two openings overlap, or lie one above the other");
    }
    // Keeps the list sorted by left edge, which Course needs.
    stretch.openings.insert(std::ranges::upper_bound(stretch.openings, opening.left, {}, &Opening::left), opening);
}

Site PartSite(const Site& site, const Node& part, const KeyList& ownKeys = {}) {
    part.AllowOnly(Joined({ownKeys, Style::kKeys}));
    return site.Styled(part);
}

Site TrimSite(const Site& site, const Node& part) {
    Site trim = site;
    // Trim on a drawn wall does not collide; on an unseen wall it stays unseen, or it would be the
    // one thing to show. The part's own style is applied after this.
    trim.style.solidity = site.style.solidity == Solidity::Unseen ? Solidity::Unseen : Solidity::None;
    return PartSite(trim, part, {"size"});
}

/// The wall between two heights, leaving out its openings.
Shell Course(const Stretch& stretch, Vec2 heights, float thickness) {
    Shell course;
    // How far along the wall has been built. In a stretch 5 long with a door from 2 to 3, the
    // blocks run from 0 to 2 and from 3 to 5, and the lintel fills the space over the door.
    float reached = 0;
    for (const Opening& opening : stretch.openings) {
        if (opening.bottom >= heights.y || opening.top <= heights.x) continue;
        course.Add(stretch.Block(reached, opening.left, heights.x, heights.y, thickness));
        course.Add(stretch.Block(opening.left, opening.right, heights.x, opening.bottom, thickness));
        if (opening.top < heights.y) {
            std::vector<Vec2> lintel = opening.Head(0);
            lintel.insert(lintel.end(), {{opening.right, heights.y}, {opening.left, heights.y}});
            course.Add(stretch.Slab(lintel, thickness));
        }
        reached = opening.right;
    }
    course.Add(stretch.Block(reached, stretch.Length(), heights.x, heights.y, thickness));
    return course;
}

void AddCourse(const Stretch& stretch, Vec2 heights, float thickness, const Site& site) {
    site.Add(Course(stretch, heights, thickness));
}

void AddFrame(const Stretch& stretch, const Opening& opening, const Node& frame, float thickness, const Site& site) {
    constexpr float kLip = 0.01f;  // covers the wall's own edge
    const Vec2 size = ReadPair(frame["size"], {0.1f, 0.04f});
    const auto side = [&](float inset) {
        std::vector<Vec2> line = opening.Head(inset);
        line.insert(line.begin(), {opening.left + inset, opening.bottom});
        line.emplace_back(opening.right - inset, opening.bottom);
        return line;
    };
    std::vector<Vec2> outline = side(-size.x);
    std::ranges::reverse_copy(side(kLip), std::back_inserter(outline));
    Shell shell = stretch.Slab(outline, thickness + 2 * size.y);
    // A window gets a sill as well, standing out a little further than the frame: 0.06 against
    // 0.04 on each side by default. An opening that starts at 0 gets none.
    if (opening.bottom > 0) {
        shell.Add(stretch.Block(opening.left - size.x, opening.right + size.x, opening.bottom - size.x,
                                opening.bottom + kLip, thickness + 3 * size.y));
    }
    Site trim = TrimSite(site, frame);
    if (!trim.style.levels) trim.style.levels = 0b011;
    trim.Add(shell);
}

// One bit for each level of detail, the highest for the coarsest: three levels would give 0b100
// here and 0b011 for the rest.
constexpr unsigned kCoarsestLevel = 1u << (kDetailLevels - 1);
constexpr unsigned kFinerLevels = kCoarsestLevel - 1;

/// The stretch with its glazed openings filled in.
Stretch Shut(const Stretch& stretch) {
    Stretch shut = stretch;
    std::erase_if(shut.openings, [](const Opening& opening) { return bool(opening.node["pane"]); });
    return shut;
}

/// Only the two faces of a block that look out of the wall's sides: its edges are hidden in the wall.
Shell Faces(Shell block, const Stretch& stretch) {
    constexpr float kAlong = 0.9f;
    std::erase_if(block.faces, [&](glm::uvec3 face) {
        return std::abs(Dot(Normalized(block.Facing(face)), stretch.Across())) < kAlong;
    });
    return block;
}

/// A shut wall without its underside, and without its ends where they meet the next stretch: from far off nobody sees
/// them.
Shell Unseen(Shell course, const Stretch& stretch, float thickness) {
    constexpr float kFacing = 0.5f, kLevel = 0.01f;
    const float foot = course.Extent().min.y;
    std::erase_if(course.faces, [&](glm::uvec3 face) {
        const Vec3 facing = Normalized(course.Facing(face));
        const float along = Dot(course.Centre(face) - stretch.from, stretch.Along());
        // A face counts as an end only within one thickness of a joined end, so free ends and the
        // sides of doorways further in are kept. The foot test is limited to the lowest 0.01,
        // which spares the undersides of lintels higher up.
        const bool isEnd =
            std::abs(Dot(facing, stretch.Along())) > kFacing &&
            ((stretch.joinedFrom && along < thickness) || (stretch.joinedTo && along > stretch.Length() - thickness));
        const bool isFoot = facing.y < -kFacing && course.Centre(face).y < foot + kLevel;
        return isEnd || isFoot;
    });
    return course;
}

/// Seen from furthest off, a wall with `shutFar` is whole where it is glazed, and each pane is a solid patch of its
/// colour on both faces: a street of windows costs a few triangles a wall.
void AddShutWindows(const Stretch& stretch, Vec2 heights, float thickness, const Site& site) {
    constexpr float kProud = 0.01f;  // of the wall's faces
    static const Surface& kOpaqueGlass = *std::ranges::find(kSurfaces, std::string_view("gloss"), &Surface::name);
    Site coarsest = site;
    coarsest.style.levels = kCoarsestLevel;
    coarsest.Add(Unseen(Course(Shut(stretch), heights, thickness), stretch, thickness));
    for (const Opening& opening : stretch.openings) {
        const Node pane = opening.node["pane"];
        if (!pane) continue;
        Site patch = PartSite(coarsest, pane);
        // Set after the pane's own style, so that the surface is replaced while the rest of that
        // style stays.
        patch.style.surface = &kOpaqueGlass;
        patch.Add(Faces(stretch.Block(opening.left, opening.right, std::max(opening.bottom, heights.x),
                                      std::min(opening.top, heights.y), thickness + 2 * kProud),
                        stretch));
    }
}

void AddStretch(const Stretch& stretch, const Node& shape, Vec2 heights, const Site& site) {
    constexpr float kPaneThickness = 0.03f;
    const float thickness = ReadLength(shape["thickness"], kUsualThickness);
    // A site already bound to certain levels is left alone, as the split below would overwrite its
    // choice.
    const bool shutFar = ReadFlag(shape["shutFar"]) && !site.style.levels;
    Site open = site;
    if (shutFar) open.style.levels = kFinerLevels;
    AddCourse(stretch, heights, thickness, open);
    if (shutFar) AddShutWindows(stretch, heights, thickness, site);
    if (const Node base = shape["base"]) {
        const Vec2 size = ReadPair(base["size"], {0.4f, 0.04f});
        Stretch wider = stretch;  // so that its ends do not lie in the same plane as the wall's
        for (Opening& opening : wider.openings)
            opening = {opening.left + 0.005f, opening.right - 0.005f, opening.bottom + 0.005f, opening.top,
                       opening.node};
        Site trim = TrimSite(site, base);
        if (shutFar && !trim.style.levels) {  // from furthest off, the band runs on under the shut windows
            Site coarsest = trim;
            coarsest.style.levels = kCoarsestLevel;
            const float width = thickness + 2 * size.y;
            coarsest.Add(Unseen(Course(Shut(wider), {heights.x, size.x}, width), wider, width));
            trim.style.levels = kFinerLevels;
        }
        AddCourse(wider, {heights.x, size.x}, thickness + 2 * size.y, trim);
    }
    if (const Node cap = shape["cap"]) {
        const Vec2 size = ReadPair(cap["size"], {0.15f, 0.05f});
        AddCourse(stretch, {heights.y, heights.y + size.x}, thickness + 2 * size.y, TrimSite(site, cap));
    }
    for (const Opening& opening : stretch.openings) {
        if (shape["frame"]) AddFrame(stretch, opening, shape["frame"], thickness, site);
        if (const Node pane = opening.node["pane"]) {
            // The pane is a plain rectangle even under an arch, where its corners sink into a
            // lintel thicker than itself. It is styled from `open`, so with `shutFar` the filled
            // wall of the coarsest level holds no pane inside it.
            PartSite(open, pane)
                .Add(stretch.Block(opening.left, opening.right, opening.bottom, opening.top, kPaneThickness));
        }
    }
}

void AddWall(const Node& shape, const Site& site) {
    std::vector<Stretch> stretches = Stretches(site.ReadPoints(shape["wall"], 2), ReadFlag(shape["closed"]));
    for (const Node& opening : shape["openings"].OneOrMany()) {
        for (float middle : Middles(opening)) {
            auto stretch = stretches.begin();
            // `at` counts from the first corner along the whole wall: with stretches of 4 and 6, a
            // middle of 5 lands 1 into the second. The last stretch takes whatever remains, and
            // Cut turns away a middle beyond its end.
            for (; stretch + 1 != stretches.end() && middle > stretch->Length(); ++stretch) middle -= stretch->Length();
            Cut(*stretch, opening, middle);
        }
    }
    // The first corner alone decides for the whole wall: with a lift of 0 the wall goes down into
    // the ground, otherwise it starts at its line.
    const Vec2 heights(ReadLift(shape["wall"][0]) == 0 ? -kFooting : 0, ReadLength(shape["height"]));
    for (const Stretch& stretch : stretches) AddStretch(stretch, shape, heights, site);
}

void AddBounds(const Node& shape, const Site& site) {
    constexpr float kReach = 40, kThickness = 1;
    // Static because the style holds only its address.
    static constexpr Surface kUnmarked{"bounds", SurfaceKind::Plain, "NoHitMark"};
    Site unseen = site;
    unseen.style.solidity = Solidity::Unseen;
    unseen.style.surface = &kUnmarked;
    for (const Stretch& stretch : Stretches(site.ReadPoints(shape["bounds"], 2), ReadFlag(shape["closed"], true))) {
        AddCourse(stretch, {-kReach, kReach}, kThickness, unseen);
    }
}

size_t ReadSide(const Node& name) {
    // This order must match the stretches that AddRoom makes: front at +z, right at +x, back at
    // -z, left at -x.
    constexpr std::string_view kSides[] = {"front", "right", "back", "left"};
    const auto found = std::ranges::find(kSides, name.Text());
    if (found == std::end(kSides)) name.Fail("expected front, right, back or left");
    return found - kSides;
}

void AddRoof(const Node& roof, Vec3 room, float wallThickness, const Site& site) {
    const float thickness = ReadLength(roof["thickness"], 0.2f), rise = ReadNumber(roof["rise"], 0);
    const float overhang = ReadNumber(roof["overhang"], 0), wall = room.z / 2, eave = wall + overhang;
    // The slope carries on past the wall, so the eaves hang lower: in a room 6 deep and 3 high, a
    // rise of 1.5 and an overhang of 0.4 put them at 3 - 1.5 * 0.4 / 3 = 2.8.
    const float low = room.y - rise * overhang / wall, high = room.y + rise;
    const Mat4 sideView = Mat3(kForward, kRight, kUp);
    const Site tiles = PartSite(site, roof, {"thickness", "rise", "overhang"});
    const Vec2 section[] = {
        {-eave, low}, {0, high}, {eave, low}, {eave, low + thickness}, {0, high + thickness}, {-eave, low + thickness}};
    tiles.Add(Moved(ExtrudedShell(section, room.x + 2 * overhang, 0), sideView));
    const Vec2 gable[] = {{-wall, room.y}, {wall, room.y}, {0, high}};
    for (const float side : {-1.f, 1.f}) {
        const Vec3 end = kRight * side * (room.x - wallThickness) / 2.f;
        if (rise > 0) site.Add(Moved(ExtrudedShell(gable, wallThickness, 0), Shifted(end) * sideView));
    }
}

void AddRoom(const Node& shape, const Site& site) {
    constexpr float kFloorThickness = 0.2f, kFloorTop = 0.02f;  // just clear of the land
    const Vec3 size = ReadTriple(shape["room"]);
    const float thickness = ReadLength(shape["thickness"], kUsualThickness);
    // The given size is the outside, so the centre lines of the walls lie half a thickness further
    // in: 6 wide and 0.3 thick gives x = 2.85.
    const float x = (size.x - thickness) / 2, z = (size.z - thickness) / 2;
    if (x <= 0 || z <= 0) shape.Fail("the room is no wider than its walls");
    std::vector<Stretch> sides = Stretches({{-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}}, true);
    for (const Node& opening : shape["openings"].OneOrMany()) {
        Stretch& side = sides[ReadSide(opening["side"])];
        // The right and back stretches run against their axis. Flipping the sign there makes `at`
        // count towards +x or +z from the middle of each side, so an opening at 1 in the front
        // faces one at 1 in the back.
        const float sense = Sign(Dot(side.to - side.from, kOne));
        for (const float middle : Middles(opening)) Cut(side, opening, side.Length() / 2 + sense * middle);
    }
    std::array<bool, 4> missing{};
    for (const Node& side : shape["without"].OneOrMany()) missing[ReadSide(side)] = true;
    for (size_t i = 0; i < sides.size(); ++i) {
        // A side left out has still shaped the mitres, so its neighbours keep their slanted ends.
        if (!missing[i]) AddStretch(sides[i], shape, {0, size.y}, site);
    }
    if (const Node ground = shape["ground"]) {
        Site floor = site.Placed(Shifted({0, kFloorTop - kFloorThickness / 2, 0}));
        floor.style.isFloor = true;
        // Smaller than the room by 0.01 on each side, so that its edges do not lie in the walls'
        // outer faces.
        PartSite(floor, ground).Add(BoxShell({size.x - kFloorTop, kFloorThickness, size.z - kFloorTop}));
    }
    if (shape["roof"]) AddRoof(shape["roof"], size, thickness, site);
}

KORVANE_SHAPE({.name = "wall", .keys = Joined({kWallKeys, {"height", "closed"}}), .build = AddWall, .isSolid = true});
KORVANE_SHAPE(
    {.name = "room", .keys = Joined({kWallKeys, {"without", "ground", "roof"}}), .build = AddRoom, .isSolid = true});
KORVANE_SHAPE({.name = "bounds", .keys = {"closed"}, .build = AddBounds});

}  // namespace
}  // namespace korvane::bake
