#include "bake/geometry/RayTree.h"

namespace korvane::bake {
namespace {

constexpr uint32_t kLeavesToABranch = 4;
constexpr size_t kDeepest = 64;
constexpr float kFar = std::numeric_limits<float>::max();

std::vector<RayTree::Triangle> TrianglesOf(const Shell& shell) {
    std::vector<RayTree::Triangle> triangles;
    for (const glm::uvec3 face : shell.faces) {
        triangles.push_back({shell.points[face.x], shell.points[face.y], shell.points[face.z]});
    }
    return triangles;
}

}  // namespace

RayTree::RayTree(const Shell& shell) : RayTree(TrianglesOf(shell)) {}

std::optional<float> RayTree::Top(Vec2 point) const {
    if (branches.empty()) return {};
    const float above = branches[0].high.y + 1;
    const auto hit = Cast({point.x, above, point.y}, -kUp, kFar);
    return hit ? std::optional(above - hit->distance) : std::nullopt;
}

RayTree::RayTree(const std::vector<Triangle>& triangles) {
    for (const auto& [a, b, c] : triangles) leaves.push_back({a, b - a, c - a, static_cast<uint32_t>(leaves.size())});
    if (leaves.empty()) return;
    branches.push_back({.first = 0, .count = static_cast<uint32_t>(leaves.size())});
    Split(0);
}

void RayTree::Split(uint32_t branch) {
    const uint32_t first = branches[branch].first, count = branches[branch].count;
    const std::span held(leaves.data() + first, count);
    Vec3 low(kFar), high(-kFar), lowCentre(kFar), highCentre(-kFar);
    for (const Leaf& leaf : held) {
        low = glm::min(low, leaf.corner + glm::min(Vec3(0), glm::min(leaf.first, leaf.second)));
        high = glm::max(high, leaf.corner + glm::max(Vec3(0), glm::max(leaf.first, leaf.second)));
        lowCentre = glm::min(lowCentre, leaf.Centre());
        highCentre = glm::max(highCentre, leaf.Centre());
    }
    branches[branch] = {low, high, first, count};
    if (count <= kLeavesToABranch) return;

    const Vec3 spread = highCentre - lowCentre;
    const int axis = spread.x > spread.y && spread.x > spread.z ? 0 : spread.y > spread.z ? 1 : 2;
    const uint32_t half = count / 2, children = static_cast<uint32_t>(branches.size());
    std::ranges::nth_element(held, held.begin() + half, {}, [axis](const Leaf& leaf) { return leaf.Centre()[axis]; });
    branches[branch] = {low, high, children, 0};
    branches.push_back({.first = first, .count = half});
    branches.push_back({.first = first + half, .count = count - half});
    Split(children);
    Split(children + 1);
}

std::optional<RayTree::Hit> RayTree::Leaf::Meet(Vec3 origin, Vec3 direction, float reach) const {
    constexpr float kSeam = 1e-5f;  // no ray slips between two neighbours
    const Vec3 across = glm::cross(direction, second);
    const float facing = glm::dot(first, across);
    if (facing == 0) return {};
    const Vec3 offset = origin - corner;
    const float u = glm::dot(offset, across) / facing;
    if (u < -kSeam || u > 1 + kSeam) return {};
    const Vec3 other = glm::cross(offset, first);
    const float v = glm::dot(direction, other) / facing, distance = glm::dot(second, other) / facing;
    if (v < -kSeam || u + v > 1 + kSeam || distance < 0 || distance > reach) return {};
    return Hit{distance, index, facing < 0};
}

std::optional<RayTree::Hit> RayTree::Cast(Vec3 origin, Vec3 direction, float reach) const {
    constexpr float kTiny = 1e-12f, kMargin = 1e-4f;
    const Vec3 inverse = 1.f / glm::mix(direction, Vec3(kTiny), glm::equal(direction, Vec3(0)));
    const Vec3 fromLow = origin + kMargin, fromHigh = origin - kMargin;
    std::optional<Hit> nearest;
    std::array<uint32_t, kDeepest> waiting;
    waiting[0] = 0;
    for (size_t count = branches.empty() ? 0 : 1; count > 0;) {
        const Branch& branch = branches[waiting[--count]];
        const Vec3 toLow = (branch.low - fromLow) * inverse, toHigh = (branch.high - fromHigh) * inverse;
        const Vec3 enters = glm::min(toLow, toHigh), exits = glm::max(toLow, toHigh);
        if (std::max({enters.x, enters.y, enters.z, 0.f}) > std::min({exits.x, exits.y, exits.z, reach})) continue;
        if (branch.count == 0) {
            waiting[count++] = branch.first;
            waiting[count++] = branch.first + 1;
        }
        for (const Leaf& leaf : std::span(leaves).subspan(branch.count > 0 ? branch.first : 0, branch.count)) {
            if (const auto hit = leaf.Meet(origin, direction, reach)) {
                nearest = hit;
                reach = hit->distance;
            }
        }
    }
    return nearest;
}

}  // namespace korvane::bake
