#pragma once

#include <span>

#include "platform/render/MeshData.h"
#include "platform/render/Renderer.h"

namespace korvane {

/// Draws a model, or a whole place, where its object stands.
class MeshRenderer : public Renderer {
public:
    Mesh mesh;
    /// Replace the mesh's materials one by one; an empty entry keeps the mesh's own.
    std::vector<Material> materials;
    bool castsShadow = true;

    /// The box around it in the world.
    Bounds WorldBounds() const;
    /// What is drawn in the mesh's material slot `index`; an empty handle is the ordinary material.
    const Material& MaterialAt(size_t index) const;

    void Collect(DrawList& list) const override;
};

}  // namespace korvane
