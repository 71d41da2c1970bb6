/*
 * Answers which colliders are in a box or first on a path, from one bounding volume tree per
 * layer. `Queue` only remembers a solid; `Collect` syncs the queue of a layer when a search first
 * needs it, which brings new boxes into the tree through `Update`. `Within` and `Cast` then test
 * the candidates more closely, as the boxes in the tree may be too large. The searches share one
 * `stack`, which is free again once `Collect` returns.
 */
#include "platform/physics/simulation/SolidIndex.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <bit>

#include "platform/physics/simulation/Solid.h"

namespace korvane {

namespace {

/// A collider that has moved gets this much room in the tree, so that it may go on moving for free.
constexpr float kRoomToMove = 0.3f;
constexpr int kGrowthWorthRebalancing = 32;
constexpr int kLeavesJoinedBottomUp = 8;

struct Collector final : btDbvt::ICollide {
    using ICollide::Process;
    // `Update` stores the solid as the leaf's data.
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Solid*>(leaf->data)); }

    std::vector<Solid*> found;
};

/// A box on its way along a line.
struct Passage {
    // A direction of 0 on an axis gets a huge inverse in place of a division by zero, as Bullet's
    // ray test expects.
    Passage(const Aabb& box, const btVector3& direction) : from(box.Center()), extents(box.Extents()) {
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            signs[axis] = inverse[axis] < 0;
        }
    }

    // Growing the target by the moving box's extents lets a ray from its centre stand for the
    // whole box. With extents of 0.5, a box from 2 to 3 becomes 1.5 to 3.5, and the centre reaches
    // 1.5 just as the front face reaches 2.
    bool Crosses(const Aabb& box, float reach) const {
        constexpr float kSlack = 1e-3f;
        const Aabb grown = box.Grown(extents).Grown(kSlack);
        const btVector3 corners[] = {grown.low, grown.high};
        float entry = 0;
        return btRayAabb2(from, inverse, signs, corners, entry, 0, reach);
    }

    btVector3 from;
    btVector3 extents;
    btVector3 inverse{0, 0, 0};
    unsigned signs[3];
};

}  // namespace

void SolidIndex::Queue(Solid& solid) {
    // The flag keeps a solid that moves many times between searches in the queue once.
    if (std::exchange(solid.queued, true)) return;
    layers[solid.layer].queue.push_back(&solid);
    usedLayers |= 1u << solid.layer;
}

void SolidIndex::Update(Solid& solid) {
    // A leaf from an earlier shape stays in the tree; `Collect` drops solids whose shape is empty.
    if (solid.shape.IsEmpty()) return;
    btDbvt& tree = layers[solid.layer].tree;
    btDbvtVolume volume = btDbvtVolume::FromMM(solid.shape.Box().low, solid.shape.Box().high);
    if (solid.leaf) {
        tree.update(solid.leaf, volume, kRoomToMove);
    } else {
        solid.leaf = tree.insert(volume, &solid);
    }
}

// Must be called while `layer` still names the layer it was added to. It clears both the queue
// entry and the leaf, so a second call does nothing.
void SolidIndex::Remove(Solid& solid) {
    Layer& layer = layers[solid.layer];
    if (std::exchange(solid.queued, false)) std::erase(layer.queue, &solid);
    if (solid.leaf) layer.tree.remove(std::exchange(solid.leaf, nullptr));
}

void SolidIndex::CatchUp(Layer& layer) {
    const int leavesBefore = layer.tree.m_leaves;
    for (Solid* solid : layer.queue) {
        solid->queued = false;
        solid->Sync();
    }
    layer.queue.clear();
    // Leaves added one at a time can leave the tree lopsided. A batch of 40 new ones rebuilds it,
    // while 32 or fewer are left as they fell.
    if (layer.tree.m_leaves - leavesBefore > kGrowthWorthRebalancing) layer.tree.optimizeTopDown(kLeavesJoinedBottomUp);
}

template <class Search>
std::vector<Solid*> SolidIndex::Collect(uint32_t mask, const Search& search) {
    Collector collector;
    // `mask &= mask - 1` clears the lowest set bit: 1010 visits layer 1, becomes 1000, and visits
    // layer 3.
    for (mask &= usedLayers; mask != 0; mask &= mask - 1) {
        Layer& layer = layers[std::countr_zero(mask)];
        if (!layer.queue.empty()) CatchUp(layer);
        if (layer.tree.m_root) search(layer.tree, collector);
    }
    std::erase_if(collector.found, [](const Solid* solid) { return solid->shape.IsEmpty(); });
    // The order in the tree depends on how it was built, so sorting by serial makes results
    // repeatable.
    std::ranges::sort(collector.found, {}, &Solid::Serial);
    return std::move(collector.found);
}

std::vector<Solid*> SolidIndex::Within(const Aabb& box, uint32_t mask) {
    const btDbvtVolume volume = btDbvtVolume::FromMM(box.low, box.high);
    std::vector<Solid*> found = Collect(mask, [&](const btDbvt& tree, Collector& collector) {
        tree.collideTVNoStackAlloc(tree.m_root, volume, stack, collector);
    });
    // Leaves have spare room around them, so the tree may offer solids whose real bounds miss the
    // box.
    std::erase_if(found, [&](const Solid* solid) { return !solid->shape.Box().Overlaps(box); });
    return found;
}

// Candidates are cast against in serial order, and each hit shortens `reach` for the rest: after a
// hit at 4, a box that begins at 6 is passed over without an exact cast. `accept` is asked only
// about solids whose bounds are on the path.
std::optional<SolidImpact> SolidIndex::Cast(const Convex& probe, const btVector3& direction, float reach, uint32_t mask,
                                            const Filter& accept, StartInside startInside) {
    // The tiny growth keeps the box of a ray from having no size.
    Passage passage(probe.Box().Grown(SIMD_EPSILON), direction);
    const std::vector<Solid*> candidates = Collect(mask, [&](const btDbvt& tree, Collector& collector) {
        tree.rayTestInternal(tree.m_root, passage.from, passage.from + direction * reach, passage.inverse,
                             passage.signs, reach, -passage.extents, passage.extents, stack, collector);
    });

    std::optional<SolidImpact> nearest;
    for (Solid* solid : candidates) {
        if (!passage.Crosses(solid->shape.Box(), reach) || (accept && !accept(*solid))) continue;
        const std::optional<Impact> impact = solid->shape.Cast(probe, direction, reach, startInside);
        if (!impact) continue;
        nearest = SolidImpact{*impact, solid};
        reach = impact->distance;
    }
    return nearest;
}

}  // namespace korvane
