#pragma once

#include "platform/render/gl/GlObject.h"

namespace korvane {

struct MeshData;

/// A mesh's vertices and indices on the graphics card.
class GpuMesh {
public:
    explicit GpuMesh(const MeshData& mesh);

    /// Binds it, with its copies read from the InstanceData that starts at `firstInstance` in `instances`.
    void Bind(GLuint instances, size_t firstInstance) const;

private:
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};

}  // namespace korvane
