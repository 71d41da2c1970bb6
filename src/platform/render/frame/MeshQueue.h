#pragma once

#include <span>
#include <unordered_map>

#include "platform/render/MeshData.h"

namespace korvane {

/// One copy of a mesh part, as the graphics card takes it.
struct InstanceData {
    std::array<Vec4, 3> rows;  ///< into the world, relative to the eye
    Vec4 tint;
    PackedColor light;
};

/// Everything that must be the same for copies to be drawn in one call.
struct MeshState {
    const MeshData* mesh;
    const MeshPart* part;
    const MaterialData* material;
    const PictureData* picture;
    Vec2 pictureOffset{};
    uint32_t lamps = 0;
    int firstBoneRow = -1;  ///< in the queue's `boneRows`, for a figure
    bool faded = false;     ///< a solid material that its tint lets through
    bool mirrored = false;
    bool distant = false;  ///< too far for its surface's grain to show

    bool IsBlended() const { return faded || material->blending >= Blending::Alpha; }
    bool operator==(const MeshState&) const = default;
};

struct MeshBatch {
    struct Copy {
        float distance;
        InstanceData data;
    };

    MeshState state;
    float distance;  ///< of the nearest copy
    std::vector<Copy> copies;
};

/// The mesh parts of one pass, with like ones gathered. Blended parts stay single, to be sorted among sprites.
class MeshQueue {
public:
    void Add(const MeshState& state, const InstanceData& instance, float distance);
    /// Solid things come near to far, so that what they hide is never shaded; blended ones far to near.
    void Sort();

    std::vector<MeshBatch> solid;
    std::vector<MeshBatch> blended;
    std::vector<Vec4> boneRows;
    int triangles = 0;

private:
    struct StateHash {
        size_t operator()(const MeshState& state) const { return std::hash<const void*>()(state.part) + state.lamps; }
    };

    std::unordered_map<MeshState, size_t, StateHash> solidIndex;
};

}  // namespace korvane
