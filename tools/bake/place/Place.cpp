/*
 * Reads a place from its layers and derives its solid shapes and its ground. ReadPlace goes
 * through the layers in order, and for each one shapes the terrain and then adds or scatters the
 * shapes, so that these find land under them. The lists behind both steps pass through Gather,
 * which resolves conditions and includes. The methods of Place only read the finished result.
 */
#include "bake/place/Place.h"

#include "bake/geometry/Noise.h"
#include "bake/place/TerrainReader.h"

namespace korvane::bake {
namespace {

constexpr int kDeepestInclude = 8;
constexpr float kUsualCell = 2;
const KeyList kPlaceKeys = {"area", "terrain", "grain"};

/// Collects the wanted items of a list, and those of the lists that it includes.
void Gather(Job& job, const Node& list, const Node& parameters, std::vector<Node>& items, int depth = 0) {
    for (const Node& item : list.Items()) {
        // Tested before the include is followed, so a list that is not wanted is not loaded.
        if (!IsWanted(item)) continue;
        const Node name = item["include"];
        if (!name) {
            items.push_back(item);
            continue;
        }
        item.AllowOnly({"include", "if", "unless"});
        // The layer's own list is depth 0, so eight includes may be nested and the ninth is
        // refused.
        if (depth == kDeepestInclude) name.Fail("\"{}\" seems to include itself", name.Text());
        Gather(job, job.Load(name.Text() + ".yaml", name).Filled(parameters), parameters, items, depth + 1);
    }
}

void ReadTerrain(const ModelLayer& layer, const Site& site, Place& place) {
    const Node node = layer.body["terrain"];
    if (!node) return;
    node.AllowOnly({"size", "cell", "features"});
    // The first layer with a terrain settles its size and cell; later ones add features to the
    // same ground.
    if (!place.terrain) {
        place.terrain = std::make_shared<Terrain>(ReadPair(node["size"]), ReadLength(node["cell"], kUsualCell));
        // Shares ownership of the terrain and asks it for the height at each call, so features
        // applied later count too.
        place.assembly.land = [terrain = place.terrain](Vec2 point) { return terrain->Height(point); };
    }
    std::vector<Node> features;
    Gather(place.assembly.job, node["features"], layer.parameters, features);
    // Features are seeded by their position in the list, unlike shapes, so inserting one reseeds
    // those after it.
    for (size_t i = 0; i < features.size(); ++i)
        place.terrain->Apply(ReadTerrainFeature(features[i], site.Numbered(i)));
}

void ReadShapes(const ModelLayer& layer, const Site& site, Place& place) {
    std::vector<Node> shapes;
    Gather(place.assembly.job, layer.body["shapes"], layer.parameters, shapes);
    for (const Node& shape : shapes) {
        // Seeded by what is written and not by its position, so that adding one thing leaves the others as they were.
        uint32_t seed = 0;
        // `with` is left out, so changing it keeps the seed. Two shapes written exactly alike get
        // the same one.
        for (const char letter : shape.Without({"with"}).ToJson().dump()) seed = MixSeed(seed, letter);
        shape["scatter"] ? Scatter(shape, site.Numbered(seed), place) : AddShape(shape, site.Numbered(seed));
    }
}

Rect ReadArea(const Node& area) {
    area.AllowOnly({"center", "size", "ceiling"});
    // From centre to corner: a size of 40 by 20 around 0 starts at -20, -10.
    const Vec2 size = ReadPair(area["size"]), corner = ReadPair(area["center"], Vec2(0)) - size / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Place ReadPlace(Job& job, const Node& name) {
    const ModelSource source = LoadModelSource(job, name, {}, {}, "places");
    Place place{.settings = source.Settings(), .area = ReadArea(source.Settings()["area"]), .assembly = {job}};
    place.settings.AllowOnly(Joined({ModelKeys(), kPlaceKeys}));
    // Points into `place`, which therefore must stay where it is until the layers are read.
    Site site{.assembly = &place.assembly, .rig = &place.assembly.rig};
    for (const ModelLayer& layer : source.layers) {
        site.file = layer.file;
        // Assigned back to `site`, so the styling of one layer carries on into the next.
        site = site.Styled(layer.body);
        ReadTerrain(layer, site, place);
        ReadShapes(layer, site, place);
    }
    return place;
}

// Sorted by the tag of the surface, with one moved copy of the shell for each instance.
Solids Place::PlantedSolids() const {
    Solids solids;
    for (const auto& [name, planting] : plantings) {
        for (const auto& [tag, shell] : planting.model.solids) {
            for (const MeshInstance& instance : planting.instances) solids[tag].Add(Moved(shell, MatrixOf(instance)));
        }
    }
    return solids;
}

Solids Place::AllSolids() const {
    constexpr float kMargin = 12;  // grenades and shots land a little beyond where people go
    Solids solids = PlantedSolids();
    for (const Piece& piece : assembly.pieces) {
        if (piece.IsSolid()) solids[piece.style.surface->tag].Add(piece.Placed());
    }
    const Shell skin = terrain ? terrain->Skin() : Shell();
    for (const glm::uvec3 face : skin.faces) {
        const Vec2 centre = Plan(skin.Centre(face));
        // Clamping gives the nearest point of the area, and a distance of 0 inside it. If the area
        // ends at x = 20, a triangle centred on 31 is kept and one on 33 is dropped. Without a
        // terrain `skin` has no faces, so the loop does not touch the null pointer.
        if (Distance(centre, glm::clamp(centre, area.Min(), area.Max())) > kMargin) continue;
        solids[terrain->SurfaceAt(centre).tag].AddPolygon(
            std::array{skin.points[face.x], skin.points[face.y], skin.points[face.z]});
    }
    return solids;
}

// Unlike in AllSolids, the terrain is not cut to the area.
Shell Place::Ground() const {
    Shell ground = terrain ? terrain->Skin() : Shell();
    for (const Piece& piece : assembly.pieces) {
        if (piece.style.isFloor) ground.Add(piece.Placed());
    }
    return ground;
}

}  // namespace korvane::bake
