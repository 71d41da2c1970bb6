/*
 * Draws a mesh bent by scene objects that carry its bones' names, or as an ordinary mesh when it
 * has no bones. The matches are kept until the mesh changes, and each frame turns them into
 * matrices and bounds.
 */
#include "platform/render/FigureRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Registration.h"

namespace korvane {
namespace {

/// How far flesh, gear and a held gun reach beyond the joints.
constexpr float kReachBeyondJoints = 0.8f;

}  // namespace

KORVANE_COMPONENT(FigureRenderer, FIELDS(mesh, root, material, materials, tint, picture, pictureOffset, castsShadow));

void FigureRenderer::FindBones() const {
    const auto below = [](SceneObject& top, const MeshBone& bone) {
        return top.Name() == bone.name ? Ref<SceneObject>(top) : top.FindDescendant(bone.name);
    };
    // Without a root, the search climbs until the first bone is found below, or to the topmost
    // parent.
    SceneObject* top = root ? root.Get() : &Object();
    while (!root && top->Parent() && !below(*top, mesh->bones.front())) top = top->Parent().Get();
    bonesOf = &*mesh;
    bones.clear();
    for (const MeshBone& bone : mesh->bones) bones.push_back(below(*top, bone));
}

void FigureRenderer::Collect(DrawList& list) const {
    if (!mesh || mesh->bones.empty()) return MeshRenderer::Collect(list);
    if (bonesOf != &*mesh) FindBones();

    std::array<Mat4, MeshData::kMaxBones> skin;
    Bounds joints;
    for (size_t i = 0; i < bones.size(); ++i) {
        const SceneObject& mover = bones[i] ? *bones[i] : Object();
        // A bone with no object follows the figure itself, unbent, so its vertices stay as
        // modelled.
        skin[i] = bones[i] ? mover.Matrix() * mesh->bones[i].inverseBind : mover.Matrix();
        joints.Add(mover.Position());
    }
    const float reach = kReachBeyondJoints * std::abs(Object().Scale().y);
    list.AddFigure(*this, std::span(skin).first(bones.size()), {joints.min - reach, joints.max + reach});
}

}  // namespace korvane
