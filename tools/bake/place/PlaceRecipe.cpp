/*
 * Turns a place's source into assets, and later puts those assets into a scene. BakePlace writes
 * the render mesh, one collision mesh per tag, a map picture and a survey holding the area, ground
 * and lamps. ExpandPlace reads the survey back and adds the matching renderer, navigation,
 * collider, map and lamp objects to the draft. The two halves share only asset names and the
 * survey's byte order, so a change to either must be made on both sides.
 */
#include "bake/core/Recipe.h"
#include "bake/place/Place.h"
#include "bake/scene/Draft.h"
#include "platform/core/Bytes.h"
#include "platform/physics/CollisionMesh.h"

namespace korvane::bake {
namespace {

constexpr int kMapLayer = 21;
constexpr float kNavigationHeight = 120;

// These three helpers are the one source of asset names for both halves. A path spelt out by hand
// elsewhere would stop matching when they change.
std::string MeshName(const std::string& place) { return "places/" + place; }
std::string MapName(const std::string& place) { return "maps/" + place; }
std::string SurveyPath(const std::string& place) { return "work/places/" + place + ".survey"; }

void BakePlace(Job& job) {
    const std::string& name = job.Name();
    const Place place = ReadPlace(job, Node::From(name, job.Load(job.Source())));
    const MeshData mesh = BuildPlaceMesh(place);
    for (const Material& material : mesh.materials) {
        // Materials are known only once the mesh is built, so their needs are declared here. A
        // chunk without a material has nothing to ask for.
        if (material) job.Need(Material::PathOf(material.Name()), place.settings);
    }
    job.Write(Mesh::PathOf(MeshName(name)), mesh.Save());
    // The tag becomes the file name, and AddColliders later reads it back from there.
    for (const auto& [tag, shell] : place.AllSolids()) {
        job.Write(CollisionMesh::PathOf(fmt::format("{}/{}", MeshName(name), tag)), SaveCollision(shell));
    }
    job.Write(Picture::PathOf(MapName(name)), DrawMap(place).Save());

    const Shell ground = place.Ground();
    // The survey has no field names or markers: ExpandPlace must read area, points, faces and
    // lamps in exactly this order and with the same types.
    ByteWriter survey;
    survey.Write(place.area);
    survey.Write(ground.points);
    survey.Write(ground.faces);
    survey.Write(place.assembly.lamps);
    job.Write(SurveyPath(name), survey.bytes);
}

void AddColliders(Job& job, DraftObject& object, const Node& name) {
    // Lists the files that were baked instead of keeping a list of tags, so a new tag in a place
    // needs no change here.
    for (const std::string& file : job.ListAssets(CollisionFolder(MeshName(name.Text())))) {
        const std::string tag = Path(file).stem();
        DraftObject& child = object.AddChild(tag + " surfaces", name);
        child.tag = tag;
        child.layer = kSolidWorldLayer;
        child.Set("MeshCollider", Node::From({{"mesh", MeshName(name.Text()) + "/" + tag}}, name));
    }
}

void AddMap(DraftObject& object, const Rect& area, const Node& name) {
    DraftObject& map = object.AddChild("Map", name);
    map.layer = kMapLayer;
    // The area is a rectangle in plan, so its y is the world's z.
    map.position = {area.Centre().x, 0, area.Centre().y};
    // The shared map mesh is stretched to the area: 200 by 150 m gives a scale of (200, 1, 150).
    map.scale = {area.width, 1, area.height};
    map.Set("MeshRenderer", Node::From({{"mesh", "map"}, {"picture", MapName(name.Text())}}, name));
}

/// The place has their light in it already; these shed it on whatever moves there.
void AddLamps(DraftObject& object, const std::vector<FixedLamp>& lamps, const Node& name) {
    for (const FixedLamp& lamp : lamps) {
        // Splits the light into a colour whose strongest channel is 1 and an intensity. A light of
        // (3, 1.5, 0) becomes colour (1, 0.5, 0) with intensity 3.
        const float power = std::max({lamp.light.r, lamp.light.g, lamp.light.b});
        // A black lamp sheds nothing, and dividing by its power would give no valid colour.
        if (power <= 0) continue;
        const Vec3 color = lamp.light / power;
        DraftObject& child = object.AddChild("Fixed lamp", name);
        child.position = lamp.position;
        child.rotation = FromToRotation(kForward, lamp.aim);
        // A cone of 360 degrees or more shines all round and is written as a spot angle of 0.
        child.Set("Lamp", Node::From({{"baked", true},
                                      {"color", {color.r, color.g, color.b}},
                                      {"intensity", power},
                                      {"range", lamp.range},
                                      {"spotAngle", lamp.coneDegrees < 360 ? lamp.coneDegrees : 0},
                                      {"halo", lamp.halo},
                                      {"flicker", lamp.flicker}},
                                     name));
    }
}

void ExpandPlace(Draft& draft, DraftObject& object, const Node& name) {
    // The survey stands for the whole place: if it is there, BakePlace has run under this name.
    if (!draft.job.HasAsset(SurveyPath(name.Text()))) name.Fail("there is no place \"{}\"", name.Text());
    const std::string bytes = draft.job.ReadAsset(SurveyPath(name.Text()));
    ByteReader survey(bytes);
    Rect area;
    Shell ground;
    survey.Read(area);
    survey.Read(ground.points);
    survey.Read(ground.faces);
    // The tree is built once and kept inside the function, so each later height lookup costs one
    // query.
    draft.ground = [tree = RayTree(ground)](float x, float z) { return tree.Top({x, z}); };

    object.Set("MeshRenderer", Node::From({{"mesh", MeshName(name.Text())}}, name));
    // The box is centred on height 0, so its 120 m reach from -60 to 60.
    object.Set("NavSurface", Node::From({{"center", {area.Centre().x, 0, area.Centre().y}},
                                         {"size", {area.width, kNavigationHeight, area.height}}},
                                        name));
    AddColliders(draft.job, object, name);
    AddMap(object, area, name);
    // The lamps are last in the survey, so this read must stay after the other three.
    AddLamps(object, survey.Read<std::vector<FixedLamp>>(), name);
}

KORVANE_RECIPE({.name = "place",
                .stage = Stage::Places,
                .folder = "places",
                .code = {"tools/bake/geometry", "tools/bake/model", "tools/bake/place",
                         "src/platform/render/MeshData.h", "src/platform/render/MeshData.cpp",
                         "src/platform/render/Picture.cpp", "src/platform/physics/CollisionMesh.cpp"},
                .run = BakePlace});
KORVANE_EXPANDER("place", ExpandPlace);

}  // namespace
}  // namespace korvane::bake
