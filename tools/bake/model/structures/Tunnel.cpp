/*
 * Sweeps an arch and a flat strip along a smoothed line for a tunnel's main passage and each of
 * its branches, then joins the passages where they meet. The shells of a passage are first built
 * whole; after that they are levelled with earlier passages, carved by the distance that the other
 * passages report, dented, and cut into pieces. The main passage comes first in the list, and this
 * order decides which floor gives way to which.
 */
#include "bake/geometry/Outline.h"
#include "bake/geometry/Primitives.h"
#include "bake/geometry/Region.h"
#include "bake/model/ShapeKind.h"

namespace korvane::bake {
namespace {

constexpr float kHoopSpacing = 1.25f;
constexpr int kCurveSteps = 8;
constexpr int kVaultSides = 9;
constexpr int kFloorStrips = 3;

/// One passage of a tunnel.
class Passage {
public:
    // A size is one pair or a list of pairs spread along the passage; a branch without its own
    // takes the tunnel's.
    Passage(const Node& node, const Node& line, const Node& tunnel, const Site& site)
        : ends(node["ends"]), roundness(Clamp(ReadNumber(tunnel["round"], 0.7f), 0.05f, 1)) {
        const Node size = node["size"] ? node["size"] : tunnel["size"];
        for (const Node& pair : size[0].IsList() ? size.Items() : std::vector{size}) {
            widths.push_back(ReadPair(pair).x);
            heights.push_back(ReadPair(pair).y);
        }
        const int steps = ReadCount(tunnel["curve"], kCurveSteps);
        path = EvenlyAlong(CurveThrough(site.ReadPoints(line, 2), steps), kHoopSpacing);
    }

    Shell Floor() const {
        std::vector<Vec2> section;
        for (int i = 0; i <= kFloorStrips; ++i) section.emplace_back(2.f * i / kFloorStrips - 1, 0);
        return SkinHoops(Hoops(section), {.lids = false, .wrap = false});
    }

    Shell Vault() const {
        std::vector<Vec2> section = ArcProfile({0, 0}, 1, 0, 180, kVaultSides);
        // Roundness is an exponent on the unit arc: 1 keeps the half circle and small values push
        // it towards a box. At 0.7 the point (0.5, 0.866) moves out to about (0.62, 0.90).
        for (Vec2& point : section) point = glm::sign(point) * glm::pow(glm::abs(point), Vec2(roundness));
        // Set exactly, since the power magnifies rounding: a height of 1e-7 raised to 0.05 would
        // be about 0.45.
        section.back() = {-1, 0};
        std::vector<Hoop> hoops = Hoops(section);
        Shell vault = SkinHoops(hoops, {.lids = false, .wrap = false});
        std::ranges::reverse(hoops.back());
        if (IsShut(0)) vault.AddPolygon(hoops.front());
        if (IsShut(1)) vault.AddPolygon(hoops.back());
        return vault;
    }

    /// Roughly how far outside its walls a point lies.
    float Outside(Vec3 point) const {
        const size_t i =
            std::ranges::min_element(path, {}, [&](Vec3 stop) { return Distance(stop, point); }) - path.begin();
        const Vec3 offset = point - path[i], ahead = Ahead(i);
        const Vec2 size = Size(i);
        const Vec2 share = glm::abs(Vec2(Dot(offset, Cross(kUp, ahead)), offset.y)) / size;
        // Undoes the exponent used in Vault, so that `radial` is 1 on the wall itself. With half a
        // width of 2, a point 1 to the side at floor height has a radial of 0.5 and a result of
        // (0.5 - 1) * 2 = -1, which is inside.
        const float power = 2 / roundness,
                    radial = std::pow(std::pow(share.x, power) + std::pow(share.y, power), 1 / power);
        const float pastEnd = i == 0 ? -Dot(offset, ahead) : i + 1 == path.size() ? Dot(offset, ahead) : -kInfinity;
        return std::max((radial - 1) * size.x, pastEnd);
    }

    /// Raises or lowers what lies near the passage `other` so that the two floors meet.
    void LevelWith(const Passage& other, Shell& shell) const {
        constexpr float kRampLength = 4;
        const Region own(path, 0), others(other.path, 0);
        for (Vec3& point : shell.points) {
            const float height = own.Measure(Plan(point), kInfinity).height;
            const float step = others.Measure(Plan(point), kInfinity).height - height;
            // The shift is full up to 1 outside the other passage and gone at 4: where the floors
            // differ by 0.6, a point 2.5 outside moves by 0.3. Measuring at the floor's height
            // gives the vault the same shift as the floor below it.
            point.y += step * (1 - glm::smoothstep(1.f, kRampLength, other.Outside({point.x, height, point.z})));
        }
    }

private:
    bool IsShut(int end) const {
        if (ends && ends[end].Text() != "open" && ends[end].Text() != "shut") ends.Fail("an end is open or shut");
        return ends && ends[end].Text() == "shut";
    }
    // Taken from the neighbours on both sides and flattened, so hoops stand upright even where the
    // path climbs.
    Vec3 Ahead(size_t i) const {
        return Normalized(Horizontal(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]));
    }
    /// Half the width, and the height.
    Vec2 Size(size_t i) const {
        const float share = static_cast<float>(i) / static_cast<float>(path.size() - 1);
        return {SpreadValue(widths, share) / 2, SpreadValue(heights, share)};
    }
    std::vector<Hoop> Hoops(std::span<const Vec2> section) const {
        std::vector<Hoop> hoops(path.size());
        for (size_t i = 0; i < path.size(); ++i) {
            for (const Vec2 point : section) {
                hoops[i].push_back(path[i] + Cross(kUp, Ahead(i)) * point.x * Size(i).x + kUp * point.y * Size(i).y);
            }
        }
        return hoops;
    }

    Node ends;
    float roundness;
    std::vector<Vec3> path;
    std::vector<float> widths, heights;
};

/// Adds the shell in pieces a few metres long, so that each is culled with its own part of the place.
void AddInPieces(const Shell& shell, const Site& site) {
    constexpr float kPieceSize = 12;
    std::map<std::pair<int, int>, Shell> pieces;
    for (const glm::uvec3 face : shell.faces) {
        const Vec3 cell = shell.Centre(face) / kPieceSize;
        // A face goes whole to the cell of its centre, and the map's sorted keys keep the
        // numbering the same from run to run.
        pieces[{FloorToInt(cell.x), FloorToInt(cell.z)}].AddPolygon(
            std::array{shell.points[face.x], shell.points[face.y], shell.points[face.z]});
    }
    size_t number = 0;
    for (const auto& [cell, piece] : pieces) site.Numbered(number++).Add(piece);
}

void AddTunnel(const Node& shape, const Site& site) {
    constexpr float kOverlap = 0.25f;  // where two passages meet, each reaches a little into the other
    std::vector<Passage> passages{{shape, shape["tunnel"], shape, site}};
    for (const Node& branch : shape["branches"].OneOrMany()) {
        branch.AllowOnly({"line", "size", "ends"});
        passages.emplace_back(branch, branch["line"], shape, site);
    }
    const float rough = ReadNumber(shape["rough"], 0);
    shape["ground"].AllowOnly(Style::kKeys);
    Site ground = site;
    ground.style.isFloor = true;
    for (size_t own = 0; own < passages.size(); ++own) {
        Shell vault = passages[own].Vault(), floor = passages[own].Floor();
        for (size_t other = 0; other < passages.size(); ++other) {
            const auto outside = [&](Vec3 point) { return passages[other].Outside(point) + kOverlap; };
            if (other < own) {
                passages[own].LevelWith(passages[other], vault);
                passages[own].LevelWith(passages[other], floor);
                // Only the later floor is carved, since cutting both would leave a hole where they
                // cross. The second overlap lets it reach half a metre under the other.
                floor.Carve([&](Vec3 point) { return outside(point) + kOverlap; });
            }
            if (other != own) vault.Carve(outside);
        }
        for (Shell* shell : {&vault, &floor}) {
            // Heights are put back by index, so Dent must keep the number and order of the points.
            // The third passage ends up 0.01 lower than the first, as floors overlapping in one
            // plane would flicker.
            const std::vector<Vec3> smooth = shell->points;
            if (rough > 0) shell->Dent(rough, site.seed);
            // Dents only go sideways, which keeps the floor level; each branch's lies just under those before it.
            for (size_t i = 0; i < smooth.size(); ++i)
                shell->points[i].y = smooth[i].y - 0.005f * static_cast<float>(own);
        }
        AddInPieces(vault, site);
        AddInPieces(floor, ground.Styled(shape["ground"]));
    }
}

KORVANE_SHAPE({.name = "tunnel",
               .keys = {"size", "round", "rough", "curve", "ground", "ends", "branches"},
               .build = AddTunnel,
               .isSolid = true});

}  // namespace
}  // namespace korvane::bake
