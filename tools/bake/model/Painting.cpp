/*
 * Turns pieces into the painted vertices of a model's detail levels. ReadDetailLevels makes the
 * empty levels, then PaintPiece picks the ones in which a piece shows and has Paint add its faces
 * there. Paint gives every face three corners of its own, each with normal, color, sway and bones,
 * and leaves joining equal ones to the caller.
 */
#include "bake/model/Painting.h"

#include "bake/geometry/Noise.h"

namespace korvane::bake {
namespace {

/// A shape smaller than this share of its distance covers a few pixels at most.
constexpr float kSmallestSeen = 0.005f;
/// At this distance from its root, a shape with a sway of 1 moves as much as any can.
constexpr float kFullSwayMetres = 10;

/// Gives each corner of a shell the mean direction of the faces round it that lie nearly level with its own.
class CornerNormals {
public:
    // The half degree lets faces that meet at exactly the given angle pass despite rounding. The
    // shell is kept by reference and must outlive this object.
    CornerNormals(const Shell& shell, float smoothDegrees)
        : shell(shell), limit(std::cos(Radians(smoothDegrees + 0.5f))) {
        if (smoothDegrees <= 0 || !shell.normals.empty()) return;
        for (const glm::uvec3 face : shell.faces) {
            for (int i = 0; i < 3; ++i) {
                const Vec3 corner = shell.points[face[i]];
                const Vec3 next = shell.points[face[(i + 1) % 3]] - corner,
                           last = shell.points[face[(i + 2) % 3]] - corner;
                // Weighting by the angle makes a square's corner count as 90 degrees, whether one
                // triangle fills it or two of 45 share it.
                const float angle = std::atan2(Length(Cross(next, last)), Dot(next, last));
                meeting[Key(corner)].emplace_back(glm::normalize(shell.Facing(face)), angle);
            }
        }
    }

    Vec3 At(glm::uvec3 face, uint32_t point) const {
        constexpr float kSteps = 512;  // rounded, so that the corners of a flat face weld
        if (!shell.normals.empty()) return shell.normals[point];
        const Vec3 own = glm::normalize(shell.Facing(face));
        Vec3 sum(0);
        if (const auto found = meeting.find(Key(shell.points[point])); found != meeting.end()) {
            for (const Vec4 other : found->second) {
                // Faces beyond the limit are left out, so the two sides of a sharp edge keep
                // different normals at the same point.
                if (Dot(own, other) >= limit) sum += Vec3(other) * other.w;
            }
        }
        // Adding 0 turns -0 into +0, which are equal as numbers but not as bits.
        return glm::normalize(glm::round((sum == kZero ? own : glm::normalize(sum)) * kSteps) + 0.f);
    }

private:
    using PointKey = std::array<int, 3>;
    // Rounds to steps of 0.0001, so that points which differ by a rounding error share a key:
    // 1.00001 and 1.00002 both give 10000.
    static PointKey Key(Vec3 point) {
        const glm::ivec3 cell = glm::round(point * 1e4f);
        return {cell.x, cell.y, cell.z};
    }

    const Shell& shell;
    float limit;
    /// The directions of the faces at each point, with their angles there.
    std::map<PointKey, std::vector<Vec4>> meeting;
};

// The chain must run from the root outwards. Each joint that the vertex has reached replaces the
// pair of bones from the joint before, so at most two bones hold it.
void TieToBones(MeshVertex& vertex, std::span<const int> chain, const Rig& rig) {
    constexpr float kBlendShare = 0.25f, kWidestBlend = 0.05f;
    if (!chain.empty()) vertex.bone = vertex.secondBone = static_cast<uint8_t>(chain[0]);
    for (size_t i = 1; i < chain.size(); ++i) {
        const Vec3 joint = rig.bones[chain[i]].position, along = joint - rig.bones[chain[i - 1]].position;
        const float blend = Clamp(Length(along) * kBlendShare, 1e-3f, kWidestBlend);
        // The weight is 0.5 at the joint itself. After a bone of 0.4, the blend is capped at 0.05,
        // and a vertex 0.025 past the joint gets about 0.84.
        const float weight = glm::smoothstep(-blend, blend, Dot(vertex.position - joint, Normalized(along)));
        if (weight == 0) break;
        vertex.bone = static_cast<uint8_t>(chain[i - 1]);
        vertex.secondBone = static_cast<uint8_t>(chain[i]);
        vertex.secondWeight = PackUnit(weight);
    }
}

Vec4 ColorOf(const Style& style, float height, Vec3 normal, float shade) {
    Vec4 color = glm::mix(style.color, style.top.value_or(style.color), height);
    // Cover starts where the normal's y is 0.5 and is full at 0.9; at 0.7 it is half. The normal
    // is that of the placed shape, so cover lies on whatever faces up after turning.
    if (style.cover) color = glm::mix(color, *style.cover, glm::smoothstep(0.5f, 0.9f, normal.y));
    return {Vec3(color) * style.shade * shade, color.a};
}

void Paint(const Piece& piece, const Shell& own, const Rig& rig, Geometry& into) {
    const Style& style = piece.style;
    // Normals and positions come from the moved shell, but the fade is measured on the unmoved
    // one, so it turns with the shape. Both must number their points alike.
    const Shell shell = Moved(own, piece.matrix);
    const CornerNormals normals(shell, style.smoothDegrees.value_or(0));
    const Bounds extent = own.Extent();
    const std::string material = style.MaterialName();
    RandomStream dice(piece.seed);
    for (const glm::uvec3 face : shell.faces) {
        // A face without area has no direction to normalize.
        if (shell.Facing(face) == kZero) continue;
        // Drawn once for each face, so its three corners share one tone.
        const float shade = 1 + Within(dice, style.mottle);
        std::array<MeshVertex, 3> corners;
        for (int i = 0; i < 3; ++i) {
            MeshVertex& vertex = corners[i];
            vertex.position = shell.points[face[i]];
            vertex.normal = normals.At(face, face[i]);
            if (!shell.uvs.empty()) vertex.uv = shell.uvs[face[i]];
            const float height = InverseLerp(Dot(extent.min, piece.fade), Dot(extent.max, piece.fade),
                                             Dot(own.points[face[i]], piece.fade));
            vertex.color = PackColor(ColorOf(style, height, vertex.normal, shade));
            vertex.surface = static_cast<uint8_t>(style.surface->kind);
            vertex.glow = PackUnit(style.glow);
            // A sway of 0.5 at 4 metres from the root gives 0.5 * 4 / 10 = 0.2.
            vertex.sway = PackUnit(style.sway * Distance(vertex.position, piece.root) / kFullSwayMetres);
            TieToBones(vertex, style.bones, rig);
        }
        into.AddFace(material, corners);
    }
}

/// The side of a square that looks as big as the piece.
float ApparentSize(const Piece& piece) {
    const Vec3 scale(Length(Vec3(piece.matrix[0])), Length(Vec3(piece.matrix[1])), Length(Vec3(piece.matrix[2])));
    const Vec3 size = piece.shells[0].Extent().Size() * scale;
    // A board of 4 by 1 by 0.25 counts by its largest side, 4 by 1, and so as 2.
    return std::sqrt(std::max({size.x * size.y, size.y * size.z, size.z * size.x}));
}

}  // namespace

std::vector<GeometryLevel> ReadDetailLevels(const Node& settings) {
    std::vector<float> distances;
    // "lods" of 20 and 50 with a "cull" of 100 make three levels, each ending at its distance.
    // Capping the list keeps the levels within a piece's array of shells.
    if (settings["lods"]) distances = ReadNumbers(settings["lods"], 0, kDetailLevels - 1);
    distances.push_back(ReadLength(settings["cull"], kInfinity));
    if (!std::ranges::is_sorted(distances))
        settings["lods"].Fail("the distances must rise, and \"cull\" lie beyond them");
    std::vector<GeometryLevel> levels;
    for (const float distance : distances) levels.push_back({.distance = distance});
    return levels;
}

void PaintPiece(const Piece& piece, const Rig& rig, std::span<GeometryLevel> levels) {
    if (piece.style.solidity == Solidity::Unseen) return;
    // Infinity lets a glowing piece pass the size test at every distance.
    const float size = piece.style.glow > 0 ? kInfinity : ApparentSize(piece);
    for (size_t level = 0; level < levels.size(); ++level) {
        const float nearest = level > 0 ? levels[level - 1].distance : 0;
        // A mask that is not 0 decides alone: 5 shows the piece in levels 0 and 2. Otherwise a
        // level that begins at 100 takes pieces from a size of 0.5, and level 0, which begins at
        // 0, takes any size.
        const bool shows = piece.style.levels ? piece.style.levels >> level & 1 : size >= nearest * kSmallestSeen;
        if (shows) Paint(piece, piece.shells[level], rig, levels[level].geometry);
    }
}

}  // namespace korvane::bake
