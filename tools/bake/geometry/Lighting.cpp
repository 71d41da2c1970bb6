/*
 * Bakes light into vertices by casting rays, and splits triangles where the result varies too much
 * to be interpolated. Blockers collects placed triangles with a flag for each, LightBaker casts
 * against them for sky and lamps, and Refine asks its `shade` callback about the middles of edges.
 * A hit names its triangle by number, and that number also indexes `sheer`, so the two lists must
 * grow in step.
 */
#include "bake/geometry/Lighting.h"

#include <unordered_map>

#include "bake/geometry/Noise.h"

namespace korvane::bake {
namespace {

constexpr int kRays = 14;
constexpr float kLift = 0.01f;         // of the reach: rays start this far off the surface
constexpr float kSheerShade = 0.45f;   // what leaves and glass stop
constexpr float kBuriedShade = 0.45f;  // a vertex inside another shape borders a crease; it is not black
constexpr float kLampHousing = 0.35f;  // metres round a lamp that cast no shadow
constexpr float kLampWrap = 0.25f;     // stands in for light that bounces

/// Spread over the half ball round y, more densely where light counts more.
const std::array<Vec3, kRays> kRayFan = [] {
    // The heights run from sqrt(0.5 / 14) = 0.19 to sqrt(13.5 / 14) = 0.98. That spacing puts the
    // cosine weighting into the directions, so Openness can count all rays alike.
    std::array<Vec3, kRays> fan;
    for (int i = 0; i < kRays; ++i) fan[i] = SpiralDirection(i, std::sqrt((static_cast<float>(i) + 0.5f) / kRays));
    return fan;
}();

// Gives the largest gap between a channel's value in the middle and the mean of its ends: ends of
// 100 and 200 with a middle of 170 give 20. Alpha counts half.
int Unevenness(PackedColor a, PackedColor middle, PackedColor b) {
    const auto off = [&](uint8_t PackedColor::*channel) {
        return std::abs(middle.*channel - (a.*channel + b.*channel) / 2);
    };
    return std::max({off(&PackedColor::r), off(&PackedColor::g), off(&PackedColor::b), off(&PackedColor::a) / 2});
}

MeshVertex Halfway(const MeshVertex& a, const MeshVertex& b) {
    const auto mean = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y) / 2); };
    MeshVertex middle = a;
    middle.position = (a.position + b.position) / 2.f;
    // Opposite normals add up to zero, which cannot be normalised; the middle then keeps the
    // normal of `a`.
    if (a.normal != -b.normal) middle.normal = glm::normalize(a.normal + b.normal);
    middle.uv = (a.uv + b.uv) / 2.f;
    middle.color = {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b), a.color.a};
    middle.sway = mean(a.sway, b.sway);
    return middle;
}

/// Decides edge by edge, so two triangles always agree about the edge that they share.
class Refiner {
public:
    Refiner(std::vector<MeshVertex>& vertices, float finest, const std::function<void(MeshVertex&)>& shade)
        : vertices(vertices), finest(finest), shade(shade) {}

    // Splits the longest edge that Middle agrees to split, then treats both halves the same way,
    // so the other edges get their turn deeper down. A face with no edge to split goes into
    // `into`. Faces are held as indices because `vertices` may reallocate during the recursion.
    void Refine(glm::uvec3 face, std::vector<glm::uvec3>& into, int depth = 0) {
        constexpr int kDeepest = 16;
        // The three rotations of the face, each with another edge first. Rotating keeps the
        // winding, and so do the two halves made below.
        std::array turns{face, glm::uvec3(face.y, face.z, face.x), glm::uvec3(face.z, face.x, face.y)};
        std::ranges::sort(turns, std::greater(), [&](glm::uvec3 turn) { return Length(turn.x, turn.y); });
        const Vec3 corner = vertices[face.x].position;
        const float doubleArea =
            glm::length(glm::cross(vertices[face.y].position - corner, vertices[face.z].position - corner));
        // Twice the area over the longest edge is the triangle's height, so this stops at heights
        // below a third of `finest`: 0.1 for a `finest` of 0.3.
        const bool isSliver = doubleArea < Length(turns[0].x, turns[0].y) * finest / 3;
        for (const glm::uvec3 turn : turns) {
            if (isSliver || depth == kDeepest) break;
            if (const auto middle = Middle(turn.x, turn.y)) {
                Refine({turn.x, *middle, turn.z}, into, depth + 1);
                Refine({*middle, turn.y, turn.z}, into, depth + 1);
                return;
            }
        }
        into.push_back(face);
    }

private:
    float Length(uint32_t a, uint32_t b) const { return glm::distance(vertices[a].position, vertices[b].position); }

    // Returns the vertex to split the edge at, or nothing if it should stay whole. With a `finest`
    // of 0.25, edges under 0.5 stay whole and those over 3 are split however even their light is.
    std::optional<uint32_t> Middle(uint32_t a, uint32_t b) {
        constexpr int kVisibleStep = 13;    // of 255
        constexpr float kLongestEdge = 12;  // times `finest`: a pool of light could hide along a longer one
        const float length = Length(a, b);
        if (length < 2 * finest) return {};
        // The smaller index goes into the high half, so both directions of an edge find the same
        // entry. A fresh entry is empty, and staying empty records that the edge was examined and
        // left whole; `shade` thus runs once an edge.
        const auto [entry, isNew] = middles.try_emplace(uint64_t{std::min(a, b)} << 32 | std::max(a, b));
        if (!isNew) return entry->second;
        MeshVertex middle = Halfway(vertices[a], vertices[b]);
        shade(middle);
        if (length > kLongestEdge * finest ||
            Unevenness(vertices[a].color, middle.color, vertices[b].color) > kVisibleStep ||
            Unevenness(vertices[a].light, middle.light, vertices[b].light) > kVisibleStep) {
            entry->second = static_cast<uint32_t>(vertices.size());
            vertices.push_back(middle);
        }
        return entry->second;
    }

    std::vector<MeshVertex>& vertices;
    float finest;
    const std::function<void(MeshVertex&)>& shade;
    std::unordered_map<uint64_t, std::optional<uint32_t>> middles;
};

}  // namespace

void Blockers::Add(const Geometry& geometry, const Mat4& matrix) {
    const auto placed = [&](uint32_t index) { return Vec3(matrix * Vec4(geometry.vertices[index].position, 1)); };
    for (const auto& [material, faces] : geometry.faces) {
        for (const glm::uvec3 face : faces) {
            // The first corner's glow decides for the whole triangle.
            if (geometry.vertices[face.x].glow > 0) continue;
            triangles.push_back({placed(face.x), placed(face.y), placed(face.z)});
            sheer.push_back(!material.empty());
        }
    }
}

LightBaker::LightBaker(const Blockers& blockers, float reach, std::vector<FixedLamp> lamps)
    : tree(blockers.triangles), sheer(blockers.sheer), reach(reach), lamps(std::move(lamps)) {}

float LightBaker::Openness(Vec3 point, Vec3 normal) const {
    // Also keeps the division by `reach` squared below from meeting zero.
    if (reach <= 0) return 1;
    // The helper axis is swapped when the normal lies close to x, since the cross product of
    // parallel vectors has no direction.
    const Vec3 side = glm::normalize(glm::cross(normal, std::abs(normal.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1)));
    // The normal is the middle column, so the fan's y axis turns onto it.
    const glm::mat3 frame(side, normal, glm::cross(side, normal));
    float shade = 0;
    for (const Vec3 ray : kRayFan) {
        const auto hit = tree.Cast(point + normal * reach * kLift, frame * ray, reach);
        if (!hit) continue;
        // Falls from 1 at the surface to 0 at `reach`; a hit halfway still counts 0.75. The shade
        // thus fades out instead of ending at an edge.
        const float nearness = 1 - hit->distance * hit->distance / (reach * reach);
        shade += nearness * (sheer[hit->triangle] ? kSheerShade : hit->fromBehind ? kBuriedShade : 1);
    }
    return 1 - shade / kRays;
}

Vec3 LightBaker::LampLight(Vec3 point, Vec3 normal) const {
    Vec3 sum(0);
    point += normal * reach * kLift;
    for (const FixedLamp& lamp : lamps) {
        const float distance = glm::distance(point, lamp.position);
        // A lamp exactly at the point has no direction, and dividing by that distance would give
        // NaN.
        if (distance >= lamp.range || distance == 0) continue;
        const Vec3 toLamp = (lamp.position - point) / distance;
        const float facing = normal == Vec3(0) ? 1 : glm::dot(normal, toLamp);
        // Rounding can carry the dot product just past 1, where acos gives NaN.
        const float offAim = glm::degrees(std::acos(glm::clamp(-glm::dot(toLamp, lamp.aim), -1.f, 1.f)));
        // `coneDegrees` spans the whole cone, so half of it is the rim: a lamp of 60 degrees is at
        // full strength up to 18 degrees off its aim and gone at 30.
        const float inCone = lamp.coneDegrees < 360 ? 1 - glm::smoothstep(0.3f, 0.5f, offAim / lamp.coneDegrees) : 1;
        if (facing <= 0 || inCone <= 0) continue;
        const auto hit = tree.Cast(point, toLamp, distance - kLampHousing);
        const float passing = !hit ? 1 : sheer[hit->triangle] ? 1 - kSheerShade : 0;
        // The wrap lifts grazing light: a facing near 0 counts about 0.25, and a facing of 1 stays
        // 1.
        sum += lamp.light * LampFalloff(distance, lamp.range) * glm::mix(facing, 1.f, kLampWrap) * inCone * passing;
    }
    return sum;
}

void LightBaker::Light(MeshVertex& vertex) const {
    vertex.light = PackBakedLight(LampLight(vertex.position, vertex.normal), Openness(vertex.position, vertex.normal));
}

void Refine(Geometry& geometry, float finest, const std::function<void(MeshVertex&)>& shade) {
    // One refiner serves all faces, so neighbours share the middles it remembers.
    Refiner refiner(geometry.vertices, finest, shade);
    for (auto& [material, faces] : geometry.faces) {
        // Faces with a named material keep their triangles as they are.
        if (!material.empty()) continue;
        std::vector<glm::uvec3> refined;
        for (const glm::uvec3 face : faces) refiner.Refine(face, refined);
        faces = std::move(refined);
    }
}

}  // namespace korvane::bake
