/*
 * Hands a mesh to the draw list and settles which material each of its slots is drawn with.
 * Without a mesh nothing is drawn and the box is empty.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(MeshRenderer, FIELDS(mesh, material, materials, tint, picture, pictureOffset, castsShadow));

Bounds MeshRenderer::WorldBounds() const { return mesh ? mesh->bounds.Transformed(Object().Matrix()) : Bounds{}; }

const Material& MeshRenderer::MaterialAt(size_t index) const {
    // `material` counts for slot 0 alone, where it goes before `materials[0]`.
    if (index == 0 && material) return material;
    if (index < materials.size() && materials[index]) return materials[index];
    static const Material ordinary;
    // From here on a mesh must be set.
    return index < mesh->materials.size() ? mesh->materials[index] : ordinary;
}

void MeshRenderer::Collect(DrawList& list) const {
    if (mesh) list.AddMesh(*this);
}

}  // namespace korvane
