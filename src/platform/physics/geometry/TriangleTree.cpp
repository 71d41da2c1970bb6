/*
 * Holds a triangle soup with Bullet's search tree over it. The constructor checks the triangles
 * first, then either builds the tree or loads one that SaveTree wrote, which must belong to the
 * same triangles. Bullet works on the soup and the loaded bytes in place, so both must stay where
 * they are while the shape is in use.
 */
#include "platform/physics/geometry/TriangleTree.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Fault.h"
#include "platform/physics/geometry/Bullet.h"

namespace korvane {

namespace {

TriangleSoup Checked(TriangleSoup soup) {
    // The maximum of an empty range is undefined, so emptiness is tested first. An empty vertex
    // list fails the next test, since even index 0 is too high.
    const bool whole = !soup.indices.empty() && soup.indices.size() % 3 == 0;
    if (!whole || std::ranges::max(soup.indices) >= soup.vertices.size()) {
        throw Fault("A collision mesh has no triangles, or one with a corner that it lacks");
    }
    if (!std::ranges::all_of(soup.vertices, [](const Vec3& vertex) { return IsFinite(vertex); })) {
        throw Fault("A collision mesh has a corner that is not finite");
    }
    return soup;
}

}  // namespace

TriangleTree::TriangleTree(TriangleSoup triangles, std::string_view savedTree)
    : soup(Checked(std::move(triangles))),
      view(static_cast<int>(soup.indices.size() / 3), reinterpret_cast<int*>(soup.indices.data()), 3 * sizeof(int),
           static_cast<int>(soup.vertices.size()), &soup.vertices.front().x, sizeof(Vec3)) {
    Aabb box{ToBullet(soup.vertices.front()), ToBullet(soup.vertices.front())};
    for (const Vec3& vertex : soup.vertices) {
        box.low.setMin(ToBullet(vertex));
        box.high.setMax(ToBullet(vertex));
    }
    // The shape takes these bounds when it is constructed, so they must be set before it.
    view.setPremadeAabb(box.low, box.high);

    constexpr bool kQuantised = true;
    shape = std::make_unique<btBvhTriangleMeshShape>(&view, kQuantised, savedTree.empty());
    if (savedTree.empty()) return;

    // Leaves room for the tree object itself, and the extra block makes up for the division
    // rounding down.
    loadedTree.resize((savedTree.size() + sizeof(btOptimizedBvh)) / sizeof(Block) + 1);
    std::memcpy(loadedTree.data(), savedTree.data(), savedTree.size());
    btOptimizedBvh* tree =
        btOptimizedBvh::deSerializeInPlace(loadedTree.data(), static_cast<unsigned>(savedTree.size()), false);
    if (!tree) throw Fault("A collision mesh's tree is cut short");
    shape->setOptimizedBvh(tree);
}

std::string TriangleTree::SaveTree() const {
    const btOptimizedBvh& tree = *shape->getOptimizedBvh();
    const unsigned size = tree.calculateSerializeBufferSize();
    std::vector<Block> blocks(size / sizeof(Block) + 1);
    tree.serializeInPlace(blocks.data(), size, false);
    // Copies only the tree's own bytes, without the padding of the last block.
    return {reinterpret_cast<const char*>(blocks.data()), size};
}

}  // namespace korvane
