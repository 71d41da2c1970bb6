/*
 * Bakes model files into mesh and collision assets, and expands the "model" entry of a drafted
 * object into a renderer, child objects for the bones and, if asked, a collider. The two halves
 * meet in the assets: WriteCollision puts the surface's tag into the file name, and AddCollider
 * reads it back from there. A model's collision must therefore be written before a solid object
 * that uses it is expanded.
 */
#include "bake/core/Recipe.h"
#include "bake/model/Model.h"
#include "bake/scene/Draft.h"
#include "platform/physics/CollisionMesh.h"

namespace korvane::bake {
namespace {

// A facing is as long as twice the triangle's area, hence the halving.
float AreaOf(const Shell& shell) {
    float area = 0;
    for (const glm::uvec3 face : shell.faces) area += Length(shell.Facing(face)) / 2;
    return area;
}

/// An object has one tag, so all the solids of a model go under that of its largest surface.
void WriteCollision(Job& job, const std::string& name, const Solids& solids) {
    if (solids.empty()) return;
    Shell all;
    for (const auto& [tag, shell] : solids) all.Add(shell);
    // With 6 of stone and 2 of wood, both lie under stone. On a tie the tag that sorts first wins,
    // as the map is ordered.
    const auto largest = std::ranges::max_element(solids, {}, [](const auto& entry) { return AreaOf(entry.second); });
    job.Write(CollisionMesh::PathOf(fmt::format("{}/{}", name, largest->first)), SaveCollision(all));
}

void WriteModel(Job& job, const std::string& name, const Node& origin) {
    const Model model = BuildModel(job, LoadModelSource(job, Node::From(name, origin)));
    MeshData mesh;
    AddChunk(mesh, model.levels).castsShadow = model.castsShadow;
    for (const RigBone& bone : model.rig.bones) {
        // The inverse takes a vertex from the model's space into that of the bone at rest.
        mesh.bones.push_back({bone.name, glm::inverse(Compose(bone.position, bone.rotation))});
    }
    mesh.ComputeBounds();
    job.Write(Mesh::PathOf(name), mesh.Save());
    WriteCollision(job, name, model.solids);
}

void BakeModels(Job& job) {
    if (job.Name() == "palette") return;
    const Node file = job.Load(job.Source()), family = file["models"];
    // A file without "models" is itself one model. Otherwise an entry "oak" in the file "trees"
    // becomes "trees/oak", the path under which FindDefinition looks it up.
    if (!family) return WriteModel(job, job.Name(), file);
    file.AllowOnly({"models", "parts", "palette"});
    for (const auto& [name, body] : family.Entries()) WriteModel(job, job.Name() + "/" + name, body);
}

void AddBones(DraftObject& figure, const Rig& rig, const Node& origin) {
    // Holds the object of each bone handled so far, by index. Parents must come before their
    // children in the rig, and AddChild must leave earlier objects where they are.
    std::vector<DraftObject*> objects;
    for (int index = 0; index < std::ssize(rig.bones); ++index) {
        const RigBone bone = rig.Local(index);
        DraftObject& parent = bone.parent < 0 ? figure : *objects[bone.parent];
        // A template may swap its model for another on the same rig.
        const auto known = std::ranges::find(parent.children, bone.name, &DraftObject::name);
        DraftObject& object = known != parent.children.end() ? *known : parent.AddChild(bone.name, origin);
        object.position = bone.position;
        object.rotation = bone.rotation;
        objects.push_back(&object);
    }
}

void AddCollider(Job& job, DraftObject& object, const Node& name) {
    const std::vector<std::string> files = job.ListAssets(CollisionFolder(name.Text()));
    // WriteCollision writes nothing for a model without solids, so an empty folder means just
    // that.
    if (files.empty()) name.Fail("\"{}\" has no solid shapes", name.Text());
    const std::string tag = Path(files[0]).stem();
    object.Set("MeshCollider", Node::From({{"mesh", name.Text() + "/" + tag}}, name));
    // A tag or layer that the object already has is kept.
    if (object.tag.empty()) object.tag = tag;
    if (object.layer == 0) object.layer = kSolidWorldLayer;
}

void ExpandModel(Draft& draft, DraftObject& object, const Node& value) {
    if (value.IsMap()) value.AllowOnly({"name", "solid"});
    // The value is either the bare name or a map that holds it.
    const Node name = value.IsMap() ? value["name"] : value;
    const Rig rig = ReadRig(LoadModelSource(draft.job, name));
    object.Set(rig.bones.empty() ? "MeshRenderer" : "FigureRenderer", Node::MapOf({{"mesh", name}}, name));
    AddBones(object, rig, name);
    if (ReadFlag(value["solid"])) AddCollider(draft.job, object, name);
}

KORVANE_RECIPE({.name = "model",
                .stage = Stage::Assets,
                .folder = "models",
                .code = {"tools/bake/geometry", "tools/bake/model", "src/platform/render/MeshData.h",
                         "src/platform/render/MeshData.cpp", "src/platform/physics/CollisionMesh.cpp"},
                .run = BakeModels});
KORVANE_EXPANDER("model", ExpandModel);

}  // namespace
}  // namespace korvane::bake
