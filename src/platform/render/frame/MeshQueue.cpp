/*
 * Merges solid parts of equal state into batches, keeps blended parts single, and sorts both for
 * drawing; Sort belongs after the last Add.
 */
#include "platform/render/frame/MeshQueue.h"

namespace korvane {

void MeshQueue::Add(const MeshState& state, const InstanceData& instance, float distance) {
    triangles += state.part->indexCount / 3 * (state.faded ? 2 : 1);
    if (state.IsBlended()) return blended.push_back({state, distance, {{distance, instance}}});

    // Holds positions rather than pointers, since `solid` may move its batches as it grows.
    const auto [entry, isNew] = solidIndex.try_emplace(state, solid.size());
    if (isNew) solid.push_back({state, distance, {}});
    MeshBatch& batch = solid[entry->second];
    batch.distance = std::min(batch.distance, distance);
    batch.copies.push_back({distance, instance});
}

void MeshQueue::Sort() {
    // Sorting makes the stored positions stale.
    solidIndex.clear();
    std::ranges::stable_sort(solid, {}, &MeshBatch::distance);
    std::ranges::stable_sort(blended, std::greater(), &MeshBatch::distance);
    for (MeshBatch& batch : solid) std::ranges::sort(batch.copies, {}, &MeshBatch::Copy::distance);
}

}  // namespace korvane
