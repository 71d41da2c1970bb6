/*
 * Builds a tree of nested boxes over a shell's triangles and finds the nearest triangle that a ray
 * meets. The constructor turns each triangle into a leaf, and Split then reorders `leaves` in
 * place, so that a branch owns one unbroken range of them. Cast walks the branches with a stack of
 * its own and shortens its reach at each hit, and Top is a Cast straight down.
 */
#include "bake/geometry/RayTree.h"

namespace korvane::bake {
namespace {

constexpr uint32_t kLeavesToABranch = 4;
// Bounds Cast's stack as well as the tree. Split goes no deeper than 62, and a walk that opens a
// branch at each depth from 0 to 61 has at most 63 waiting.
constexpr size_t kDeepest = 64;
constexpr float kFar = std::numeric_limits<float>::max();

std::vector<RayTree::Triangle> TrianglesOf(const Shell& shell) {
    std::vector<RayTree::Triangle> triangles;
    for (const glm::uvec3 face : shell.faces) {
        triangles.push_back({shell.points[face.x], shell.points[face.y], shell.points[face.z]});
    }
    return triangles;
}

/// The triangles whose centres lie in one slice of a branch.
struct Bin {
    Bounds box;
    uint32_t count = 0;

    void Add(const Bin& other) {
        box.Add(other.box);
        count += other.count;
    }
    /// A ray meets a box about as often as its surface is large.
    float Cost() const {
        // Half the surface will do, since costs are only compared with each other.
        const Vec3 size = box.Size();
        return (size.x * size.y + size.y * size.z + size.z * size.x) * static_cast<float>(count);
    }
};

constexpr int kBins = 8;
using Bins = std::array<Bin, kBins>;

// With centres from 10 to 18 a bin is 1 wide, so 12.5 falls in bin 2. The centre at 18 would land
// in bin 8, hence the limit to 7. Where all centres agree on an axis, they share bin 0 and that
// axis offers no cut.
int BinOf(const Bounds& box, const Bounds& centres, int axis) {
    const float size = centres.Size()[axis];
    return size > 0 ? std::min(static_cast<int>((box.Centre()[axis] - centres.min[axis]) / size * kBins), kBins - 1)
                    : 0;
}

struct Cut {
    float cost = kFar;
    int axis = 0;
    int bin = 0;
};

Cut CheapestCut(const std::array<Bins, 3>& bins) {
    Cut best;
    for (int axis = 0; axis < 3; ++axis) {
        Bins from = bins[axis];
        // Sums from the far end: `from[bin]` now holds that bin and all after it.
        for (int bin = kBins - 2; bin > 0; --bin) from[bin].Add(from[bin + 1]);
        Bin before;
        for (int bin = 1; bin < kBins; ++bin) {
            before.Add(bins[axis][bin - 1]);
            // Both sides need a leaf: a count of 0 would mark the child as a branch with children
            // of its own.
            if (before.count == 0 || from[bin].count == 0) continue;
            if (const float cost = before.Cost() + from[bin].Cost(); cost < best.cost) best = {cost, axis, bin};
        }
    }
    return best;
}

}  // namespace

RayTree::RayTree(const Shell& shell) : RayTree(TrianglesOf(shell)) {}

std::optional<float> RayTree::Top(Vec2 point) const {
    if (branches.empty()) return {};
    // Starts above the highest box, so the first thing met going down is the top.
    const float above = branches[0].high.y + 1;
    const auto hit = Cast({point.x, above, point.y}, -kUp, kFar);
    return hit ? std::optional(above - hit->distance) : std::nullopt;
}

RayTree::RayTree(const std::vector<Triangle>& triangles) {
    // The index keeps the triangle's place in the caller's list, which Split's reordering would
    // lose.
    for (const auto& [a, b, c] : triangles) leaves.push_back({a, b - a, c - a, static_cast<uint32_t>(leaves.size())});
    if (leaves.empty()) return;
    branches.push_back({.first = 0, .count = static_cast<uint32_t>(leaves.size())});
    Split(0, 0);
}

void RayTree::Split(uint32_t branch, size_t depth) {
    // Copies, and an index instead of a reference, because the push_backs below may move
    // `branches`.
    const uint32_t first = branches[branch].first, count = branches[branch].count;
    const std::span held(leaves.data() + first, count);
    Bounds box, centres;
    for (const Leaf& leaf : held) {
        const Bounds own = leaf.Box();
        box.Add(own);
        centres.Add(own.Centre());
    }
    branches[branch] = {box.min, box.max, first, count};
    if (count <= kLeavesToABranch || depth + 2 == kDeepest) return;

    std::array<Bins, 3> bins;
    for (const Leaf& leaf : held) {
        const Bounds own = leaf.Box();
        for (int axis = 0; axis < 3; ++axis) bins[axis][BinOf(own, centres, axis)].Add({own, 1});
    }
    const Cut cut = CheapestCut(bins);
    // No cut parts the leaves, for instance when all their centres coincide. The branch then keeps
    // them, even if they are more than four.
    if (cut.cost == kFar) return;
    // Must sort by the same bins that were counted, or a side could turn out empty.
    const auto isBefore = [&](const Leaf& leaf) { return BinOf(leaf.Box(), centres, cut.axis) < cut.bin; };
    const auto before = static_cast<uint32_t>(std::partition(held.begin(), held.end(), isBefore) - held.begin());
    // Both children are added before either is split, so that they stay neighbours and one index
    // finds both.
    const auto children = static_cast<uint32_t>(branches.size());
    branches[branch] = {box.min, box.max, children, 0, cut.axis};
    branches.push_back({.first = first, .count = before});
    branches.push_back({.first = first + before, .count = count - before});
    Split(children, depth + 1);
    Split(children + 1, depth + 1);
}

Bounds RayTree::Leaf::Box() const {
    return {corner + glm::min(kZero, glm::min(first, second)), corner + glm::max(kZero, glm::max(first, second))};
}

std::optional<RayTree::Hit> RayTree::Leaf::Meet(Vec3 origin, Vec3 direction, float reach) const {
    constexpr float kSeam = 1e-5f;  // no ray slips between two neighbours
    const Vec3 across = glm::cross(direction, second);
    const float facing = glm::dot(first, across);
    // The ray runs along the triangle's plane, or the triangle has no area. Otherwise the sign
    // tells the side: positive when the ray runs against the way the face looks.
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
    // A zero would give an infinite inverse, and 0 times infinity is not a number when the origin
    // lies on a box's side.
    const Vec3 inverse = 1.f / glm::mix(direction, Vec3(kTiny), glm::equal(direction, Vec3(0)));
    // Widens each box by the margin on all sides, so that rounding does not lose a flat one.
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
            const bool rising = direction[branch.axis] > 0;  // the nearer half goes first, and may spare the other
            // The last one pushed is the first one popped. A rising ray thus pushes `first + 1`
            // and then `first`, whose centres lie lower on the axis.
            waiting[count++] = branch.first + rising;
            waiting[count++] = branch.first + !rising;
        }
        for (const Leaf& leaf : std::span(leaves).subspan(branch.count > 0 ? branch.first : 0, branch.count)) {
            if (const auto hit = leaf.Meet(origin, direction, reach)) {
                // Meet refuses anything beyond `reach`, so a later hit is never further off than
                // this one.
                nearest = hit;
                reach = hit->distance;
            }
        }
    }
    return nearest;
}

}  // namespace korvane::bake
