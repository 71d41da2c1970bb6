/*
 * Places and styles shapes as they are read. Styled, Placed and Numbered return changed copies of
 * a Site for what lies inside it, while the copies share one assembly by pointer. Add stores the
 * finished pieces there, and those marked as floors become ground for points that are read later.
 */
#include "bake/geometry/Noise.h"
#include "bake/geometry/Region.h"
#include "bake/model/Assembly.h"

namespace korvane::bake {

std::optional<float> Assembly::Ground(Vec2 point) const {
    std::optional<float> height = land ? std::optional(land(point)) : std::nullopt;
    // An empty optional compares below any height, so the highest hit wins and no hit at all stays
    // empty.
    for (const RayTree& floor : floors) height = std::max(height, floor.Top(point));
    return height;
}

Site Site::Styled(const Node& node) const {
    Site styled = *this;
    styled.style.Read(node, Colors(), seed);
    const Node chain = node["bone"] ? node["bone"] : node["in"];
    std::vector<int> bones;
    for (const Node& name : chain.OneOrMany()) {
        const std::optional<int> bone = assembly->rig.Find(sidesSwapped ? OtherSide(name.Text()) : name.Text());
        if (bone) bones.push_back(*bone);
        // An unknown name fails at depth 0 when the rig has bones. Otherwise it is skipped, and if
        // none is found the inherited bones stay.
        if (!bone && depth == 0 && !assembly->rig.bones.empty()) name.Fail("there is no bone \"{}\"", name.Text());
    }
    if (!bones.empty()) styled.style.bones = std::move(bones);
    return styled;
}

Site Site::Placed(const Mat4& inner) const {
    Site placed = *this;
    placed.matrix *= inner;
    return placed;
}

Site Site::Numbered(size_t number) const {
    Site numbered = *this;
    numbered.seed = MixSeed(seed, static_cast<uint32_t>(number));
    return numbered;
}

void Site::Add(std::array<Shell, kDetailLevels> shells, Vec3 fade) const {
    // The finest level decides: if it has no faces, the coarser ones are dropped too.
    if (shells[0].faces.empty()) return;
    const Piece& piece = assembly->pieces.emplace_back(Piece{std::move(shells), style, matrix, root, fade, seed});
    if (style.isFloor) assembly->floors.emplace_back(piece.Placed());
}

Vec3 Site::OnGround(Vec3 point, float lift) const {
    Vec3 world = Transformed(matrix, point);
    const std::optional<float> ground = assembly->Ground(Plan(world));
    if (!ground) return {point.x, lift, point.z};
    // The height is set in the world and then brought back. For an unturned, unscaled site 1 up,
    // ground at 3 and a lift of 0.5 give a local y of 2.5.
    world.y = *ground + lift;
    return Transformed(glm::inverse(matrix), world);
}

Vec3 Site::ReadPoint(const Node& point) const {
    if (point.IsScalar() && !point.IsNumber()) return rig->Require(point).position;
    const std::optional<float> lift = ReadLift(point);
    return lift ? OnGround({ReadNumber(point[0]), 0, ReadNumber(point[point.Count() - 1])}, *lift) : ReadTriple(point);
}

std::vector<Vec3> Site::ReadPoints(const Node& points, size_t least) const {
    std::vector<Vec3> read;
    for (const Node& point : ReadList(points, least)) {
        read.push_back(ReadPoint(point));
        if (read.size() > 1 && read.back() == read[read.size() - 2]) point.Fail("the same point as the one before");
    }
    return read;
}

std::optional<float> ReadLift(const Node& point) {
    if (!point.IsList() || point.Count() > 3) return {};
    if (point.Count() == 2 || point[1].IsNull()) return 0;
    const std::string& height = point[1].Text();
    if (!height.starts_with('~')) return {};
    // The prefix makes a sum of what follows the tilde: "~+2" reads as "0+2", "~2" as "0+02" and a
    // bare "~" as "0+0".
    return ReadNumber(Node::From((height.find_first_of("+-") == 1 ? "0" : "0+0") + height.substr(1), point));
}

}  // namespace korvane::bake
