#pragma once

#include "platform/render/MeshRenderer.h"

namespace korvane {

/// Draws a mesh bent by bones. The bones are the objects below `root` that carry the names of the mesh's bones;
/// they are looked up when the figure is first drawn.
class FigureRenderer : public MeshRenderer {
public:
    /// When not set, the nearest of this object and its ancestors below which the first bone is found.
    Ref<SceneObject> root;

    void Collect(DrawList& list) const override;

private:
    void FindBones() const;

    mutable std::vector<Ref<SceneObject>> bones;
    mutable const MeshData* bonesOf = nullptr;
};

}  // namespace korvane
