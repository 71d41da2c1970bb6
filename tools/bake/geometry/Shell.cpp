/*
 * Builds and reshapes triangle meshes that are held as points and triples of indices. New faces
 * pass through AddFace, except in Add, which copies another shell's faces and shifts their
 * indices. No operation removes a point, so Carve can leave some that no face uses. AddPolygon and
 * Carve append points without uvs or normals, so they belong on shells that carry neither.
 */
#include "bake/geometry/Shell.h"

#include <utility>

#include "bake/geometry/Noise.h"
#include "bake/geometry/Outline.h"

namespace korvane::bake {
namespace {

constexpr float kNoArea = 1e-10f;

/// The polygon seen along the axis that it faces most.
std::vector<Vec2> Flattened(std::span<const Vec3> corners) {
    Vec3 facing(0);
    for (size_t i = 2; i < corners.size(); ++i) {
        // In a concave polygon some triangles of this fan turn the other way, and their share
        // cancels out.
        facing += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    facing = glm::abs(facing);
    const int axis = facing.x > facing.y && facing.x > facing.z ? 0 : facing.y > facing.z ? 1 : 2;
    std::vector<Vec2> flat;
    // Taking the axes in cyclic order keeps the turn: a polygon that looks along the positive axis
    // comes out anticlockwise, the opposite one clockwise.
    for (const Vec3 corner : corners) flat.emplace_back(corner[(axis + 1) % 3], corner[(axis + 2) % 3]);
    return flat;
}

}  // namespace

void Shell::AddFace(uint32_t a, uint32_t b, uint32_t c) {
    if (glm::length(Facing({a, b, c})) > kNoArea) faces.emplace_back(a, b, c);
}

void Shell::AddPolygon(std::span<const Vec3> corners) {
    const auto first = static_cast<uint32_t>(points.size());
    points.insert(points.end(), corners.begin(), corners.end());
    for (const glm::uvec3 face : Triangulate(Flattened(corners))) {
        AddFace(first + face.x, first + face.y, first + face.z);
    }
}

void Shell::AddBacks() {
    // A copy, because Add cannot insert a vector's own range into itself.
    Shell backs = *this;
    backs.TurnInsideOut();
    Add(backs);
}

void Shell::Add(const Shell& other) {
    const auto first = static_cast<uint32_t>(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    for (const glm::uvec3 face : other.faces) faces.push_back(face + first);
}

void Shell::Move(const Mat4& matrix) {
    for (Vec3& point : points) point = matrix * Vec4(point, 1);
    if (!normals.empty()) {
        // Keeps normals upright under uneven scaling. Stretching x by 2 turns a slope along (1,
        // -1, 0) into (2, -1, 0), and its normal (1, 1, 0) into (0.5, 1, 0), still at right
        // angles.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (Vec3& normal : normals) normal = glm::normalize(turn * normal);
    }
    if (glm::determinant(glm::mat3(matrix)) < 0) TurnInsideOut();
}

void Shell::TurnInsideOut() {
    for (glm::uvec3& face : faces) std::swap(face.y, face.z);
}

void Shell::Dent(float depth, uint32_t seed) {
    // Smooth noise, so that a coarser level of detail gets the same dents.
    const float frequency = 0.3f / depth;
    for (Vec3& point : points) {
        const Vec3 at = point * frequency;
        // Each axis has its own noise, so one call uses `seed` to `seed + 2`.
        point += depth * Vec3(SmoothNoise(at, seed), SmoothNoise(at, seed + 1), SmoothNoise(at, seed + 2));
    }
}

void Shell::Carve(const std::function<float(Vec3)>& distance) {
    std::vector<float> distances;
    for (const Vec3 point : points) distances.push_back(distance(point));
    // Empties `faces` first, since AddFace fills it again below.
    for (const glm::uvec3 face : std::exchange(faces, {})) {
        std::vector<uint32_t> kept;
        for (int corner = 0; corner < 3; ++corner) {
            const uint32_t from = face[corner], to = face[(corner + 1) % 3];
            if (distances[from] >= 0) kept.push_back(from);
            if ((distances[from] >= 0) == (distances[to] >= 0)) continue;
            kept.push_back(static_cast<uint32_t>(points.size()));
            // The signs differ here, so the divisor is never zero. Distances of 1, 1 and -1 keep
            // two corners and cut two edges halfway, which makes four corners and two triangles.
            // Faces that share a cut edge each add their own point there.
            points.push_back(glm::mix(points[from], points[to], distances[from] / (distances[from] - distances[to])));
        }
        for (size_t i = 2; i < kept.size(); ++i) AddFace(kept[0], kept[i - 1], kept[i]);
    }
}

Vec3 Shell::Facing(glm::uvec3 face) const {
    return glm::cross(points[face.y] - points[face.x], points[face.z] - points[face.x]);
}

Bounds Shell::Extent() const {
    Bounds bounds;
    for (const Vec3 point : points) bounds.Add(point);
    return bounds;
}

Shell Moved(Shell shell, const Mat4& matrix) {
    shell.Move(matrix);
    return shell;
}

Shell SkinHoops(std::span<const Hoop> hoops, SkinOptions options) {
    Shell shell;
    for (const Hoop& hoop : hoops) shell.points.insert(shell.points.end(), hoop.begin(), hoop.end());
    const auto count = static_cast<uint32_t>(hoops.front().size());
    for (uint32_t row = 0; row + 1 < hoops.size(); ++row) {
        for (uint32_t i = 0; i < (options.wrap ? count : count - 1); ++i) {
            // With four points to a hoop, point 3 joins point 0 of the same row.
            const uint32_t here = row * count + i, next = row * count + (i + 1) % count;
            shell.AddFace(here, here + count, next + count);
            shell.AddFace(here, next + count, next);
        }
    }
    if (options.lids) {
        shell.AddPolygon(hoops.front());
        // The first hoop's turn already makes its lid look down the axis. The last is reversed to
        // look up.
        shell.AddPolygon(Hoop(hoops.back().rbegin(), hoops.back().rend()));
    }
    return shell;
}

}  // namespace korvane::bake
