/*
 * Builds a finished model: its shapes become pieces, the pieces are painted into the detail
 * levels, and each level is then lit with its own geometry as the blocker. Bounds and reach come
 * from the painted first level, so painting has to be complete before them.
 */
#include "bake/model/Model.h"

#include "bake/model/Painting.h"
#include "platform/physics/CollisionMesh.h"

namespace korvane::bake {

Model BuildModel(Job& job, const ModelSource& source) {
    constexpr float kUsualReach = 0.2f;  // of the model's size
    const Node settings = source.Settings();
    Assembly assembly{.job = job, .rig = ReadRig(source)};
    // Painting narrows a bone's index to eight bits, so the count is checked first.
    if (assembly.rig.bones.size() > MeshData::kMaxBones)
        settings["bones"].Fail("more than {} bones", MeshData::kMaxBones);
    AddModel(source, {.assembly = &assembly});

    Model model{
        .levels = ReadDetailLevels(settings), .rig = assembly.rig, .castsShadow = ReadFlag(settings["shadow"], true)};
    for (const Piece& piece : assembly.pieces) {
        PaintPiece(piece, model.rig, model.levels);
        // Unseen pieces count here too, although PaintPiece leaves them out.
        if (piece.IsSolid()) model.solids[piece.style.surface->tag].Add(piece.Placed());
    }
    for (const MeshVertex& vertex : model.levels[0].geometry.vertices) model.bounds.Add(vertex.position);
    // A model with a diagonal of 5 gets a reach of 1.
    const float reach =
        ReadNumber(settings["occlusion"], model.bounds.IsEmpty() ? 0 : Length(model.bounds.Size()) * kUsualReach);
    for (GeometryLevel& level : model.levels) {
        level.geometry.Weld();
        Blockers blockers;
        blockers.Add(level.geometry);
        const LightBaker baker(blockers, reach);
        for (MeshVertex& vertex : level.geometry.vertices) baker.Light(vertex);
    }
    return model;
}

std::string CollisionFolder(const std::string& mesh) { return fmt::format("{}/{}", CollisionMeshData::kFolder, mesh); }

}  // namespace korvane::bake
