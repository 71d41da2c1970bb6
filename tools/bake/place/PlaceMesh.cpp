/*
 * Builds the one fixed mesh of a place, with its light baked into vertices and instances. Pieces,
 * land and water are sorted into square patches, each with several levels of detail. Blockers are
 * gathered from the still unlit patches, and the light baker made from them then lights each
 * patch, each planted instance and each vertex that refining adds. Distant scenery takes a
 * separate path with a single level and no baked light. The order in Build matters: Light merges
 * land and water into the levels, so blockers must be gathered before it runs.
 */
#include "bake/model/Painting.h"
#include "bake/place/Place.h"

namespace korvane::bake {
namespace {

constexpr float kChunkMetres = 24;
constexpr float kUsualReach = 4, kUsualGrain = 0.5f;
// With a grain of 0.5 the levels are refined to 0.5, 1.5, 4.5 and so on.
constexpr float kCoarserGrain = 3;  // times that of the level before

struct Chunk {
    // Finest first. They hold only pieces until Light merges the land and water into each of them.
    std::vector<GeometryLevel> levels;
    // Kept apart from the levels because it is painted from the terrain, blocks light once, and
    // has its own coarse form.
    Geometry land;
    Geometry water;
};

class PlaceMesher {
public:
    explicit PlaceMesher(const Place& place) : place(place), grain(ReadLength(place.settings["grain"], kUsualGrain)) {}

    MeshData Build() {
        AddPieces();
        if (place.terrain) AddLand();
        // The baker needs every patch filled, so pieces and land come first. Lighting a patch
        // while filling it would miss the shadows of its neighbours.
        const LightBaker baker(GatherBlockers(), ReadNumber(place.settings["occlusion"], kUsualReach),
                               place.assembly.lamps);
        MeshData mesh;
        mesh.fixed = true;
        for (auto& [cell, chunk] : chunks) {
            Light(chunk, baker);
            AddChunk(mesh, chunk.levels);
        }
        for (const auto& [name, planting] : place.plantings) AddPlanting(mesh, planting, baker);
        scenery.geometry.Weld();
        // Distant pieces never enter the patches, so they neither block baked light nor receive
        // it, and they cast no shadow at run time either.
        if (scenery.geometry.FaceCount() > 0) AddChunk(mesh, {&scenery, 1}).castsShadow = false;
        mesh.ComputeBounds();
        return mesh;
    }

private:
    /// A patch's level of detail follows the distance to its bounds, so a piece longer than a patch (a quay's
    /// face, a rail, a ship's hull) goes to a patch of long pieces: among the patch's other things it would keep
    /// them all at their finest wherever its length reaches.
    Chunk& ChunkAt(Vec3 point, bool isLong = false) {
        // Rounds down, not towards zero: x = 30 falls in cell 1 and x = -5 in cell -1. Truncating
        // would make the cells around the origin twice as wide.
        const std::tuple cell(FloorToInt(point.x / kChunkMetres), FloorToInt(point.z / kChunkMetres), isLong);
        // A new patch starts as a copy of the empty usual levels. An existing one is returned as
        // it is, and its reference stays valid while the map grows.
        return chunks.try_emplace(cell, Chunk{usualLevels}).first->second;
    }

    void AddPieces() {
        for (const Piece& piece : place.assembly.pieces) {
            const Bounds extent = piece.shells[0].Extent().Transformed(piece.matrix);
            const Vec2 plan = Plan(extent.Size());
            // Only the extent in plan counts, so a tall, narrow mast still goes with the usual
            // things.
            const bool isLong = std::max(plan.x, plan.y) > kChunkMetres;
            PaintPiece(
                piece, {},
                piece.style.isDistant ? std::span(&scenery, 1) : std::span(ChunkAt(extent.Centre(), isLong).levels));
        }
    }

    void AddLand() {
        const Shell skin = place.terrain->Skin();
        for (const glm::uvec3 face : skin.faces) {
            // One kind for the whole face, read at its centre, so its three corners agree even
            // where two surfaces meet.
            const SurfaceKind kind = place.terrain->SurfaceAt(Plan(skin.Centre(face))).kind;
            std::array<MeshVertex, 3> corners;
            for (int i = 0; i < 3; ++i) {
                const Vec3 point = skin.points[face[i]];
                // Rock keeps its facets.
                const Vec3 normal =
                    kind == SurfaceKind::Rock ? Normalized(skin.Facing(face)) : place.terrain->Normal(Plan(point));
                // No colour yet. Light paints the land after welding, and does so again for what
                // Refine adds, so the paint can be finer than the terrain's cells.
                corners[i] = {.position = point, .normal = normal, .surface = static_cast<uint8_t>(kind)};
            }
            Chunk& chunk = ChunkAt(skin.Centre(face));
            // All land goes under one material key, and CoarseLand looks its faces up by the same
            // key.
            chunk.land.AddFace("", corners);
            AddWaterOver(corners, chunk.water);
        }
    }

    // Lays a level sheet over a land face, at the height of the water near each corner. The land's
    // corners are reused, so the water follows the same grid.
    void AddWaterOver(const std::array<MeshVertex, 3>& bed, Geometry& into) const {
        constexpr float kOpaqueDepth = 0.45f;
        std::array<MeshVertex, 3> corners;
        bool isWet = false;
        for (size_t i = 0; i < bed.size(); ++i) {
            const Vec3 point = bed[i].position;
            const auto water = place.terrain->WaterNear(Plan(point));
            if (!water) return;
            // One corner under water is enough. The sheet then runs on into the bank, which hides
            // its edge; asking for all three would leave a gap along the shore.
            isWet |= water->height > point.y;
            // Opacity grows with depth: 0.09 m of water gives 0.2 and 0.45 m gives 1.
            corners[i] = {.position = {point.x, water->height, point.z},
                          .color = PackColor({water->color, (water->height - point.y) / kOpaqueDepth})};
        }
        if (isWet) into.AddFace("water", corners);
    }

    Blockers GatherBlockers() const {
        Blockers blockers;
        for (const auto& [cell, chunk] : chunks) {
            // The finest level stands for the patch. Adding the others too would put nearly the
            // same surfaces there several times.
            blockers.Add(chunk.levels[0].geometry);
            blockers.Add(chunk.land);
        }
        for (const auto& [name, planting] : place.plantings) {
            if (!planting.model.castsShadow) continue;
            for (const MeshInstance& instance : planting.instances) {
                if (place.area.Contains(Plan(instance.position)))
                    blockers.Add(planting.model.levels.back().geometry, MatrixOf(instance));
            }
        }
        return blockers;
    }

    // Finishes a patch in place. Water and land are lit once, before the loop, since each level
    // takes a copy of them.
    void Light(Chunk& chunk, const LightBaker& baker) const {
        const auto light = [&](MeshVertex& vertex) { baker.Light(vertex); };
        const auto paintAndLight = [&](MeshVertex& vertex) {
            vertex.color = PackColor({place.terrain->ColorAt(Plan(vertex.position)), 1});
            baker.Light(vertex);
        };
        chunk.water.Weld();
        std::ranges::for_each(chunk.water.vertices, light);
        chunk.land.Weld();
        std::ranges::for_each(chunk.land.vertices, paintAndLight);
        float finest = grain;
        for (GeometryLevel& level : chunk.levels) {
            level.geometry.Weld();
            std::ranges::for_each(level.geometry.vertices, light);
            Refine(level.geometry, finest, light);
            // Only the last level gets coarse land, and not when it is also the first, which must
            // show the true ground. This is a copy, so refining it leaves chunk.land whole for the
            // next level.
            Geometry land = &level == &chunk.levels.back() && finest != grain ? CoarseLand(chunk) : chunk.land;
            // Fine land is spent only on the finest level, and only on patches that touch the
            // area.
            if (finest == grain && IsInArea(land)) Refine(land, finest, paintAndLight);
            level.geometry.Add(land);
            level.geometry.Add(chunk.water);
            finest *= kCoarserGrain;
        }
    }

    /// The land with its inner vertices drawn together onto a few of them. Its border stays, so no crack opens
    /// towards a neighbour. Land that would move enough to show a floating soldier or a buried stream stays whole.
    Geometry CoarseLand(const Chunk& chunk) const {
        constexpr float kParts = 4, kGreatestShift = 0.6f;
        Bounds bounds;
        for (const MeshVertex& vertex : chunk.land.vertices) bounds.Add(vertex.position);
        const Vec2 low = Plan(bounds.min), high = Plan(bounds.max), part = (high - low) / kParts;
        // The empty test also guards the face lookup below. The reach of a whole patch width is
        // more than the 17 m from a patch's centre to its corner, so a hole anywhere in it is
        // noticed.
        if (bounds.IsEmpty() || chunk.water.FaceCount() > 0 ||
            place.terrain->IsCutNear(Plan(bounds.Centre()), kChunkMetres))
            return chunk.land;

        const auto drawnTogether = [&](MeshVertex vertex) {
            const Vec2 point = Plan(vertex.position);
            // Exact equality works because the bounds were taken from these same positions.
            if (glm::any(glm::equal(point, low)) || glm::any(glm::equal(point, high))) return vertex;
            // Hubs stand at 1, 2 and 3 parts along each axis, nine in all. In a patch from 0 to 24
            // a part is 6: a point at 2 goes to 6, one at 14 to 12 and one at 22 to 18.
            const Vec2 hub = low + glm::clamp(glm::round((point - low) / part), 1.f, kParts - 1) * part;
            const uint8_t surface = vertex.surface;
            // Takes the real vertex nearest the hub, not the hub itself, so the result lies on the
            // land. The surface is put back because it belongs to the face, not to the spot.
            vertex = *std::ranges::min_element(
                chunk.land.vertices, {}, [&](const MeshVertex& other) { return Distance(Plan(other.position), hub); });
            vertex.surface = surface;
            return vertex;
        };
        std::vector<MeshVertex> moved;
        std::ranges::transform(chunk.land.vertices, std::back_inserter(moved), drawnTogether);
        Geometry coarse;
        for (const glm::uvec3 face : chunk.land.faces.at("")) {
            const Vec3 a = moved[face.x].position, b = moved[face.y].position, c = moved[face.z].position,
                       centre = (a + b + c) / 3.f;
            // Faces whose corners met at one hub have no area left.
            if (a == b || b == c || c == a) continue;
            // A clearance of 0 or less means the point lies on a path or clearing, where a shift
            // in height would show most.
            const bool isWalked = place.area.Contains(Plan(centre)) && place.terrain->Clearance(Plan(centre), 1) <= 0;
            if (isWalked && std::abs(centre.y - place.terrain->Height(Plan(centre))) > kGreatestShift)
                return chunk.land;
            coarse.AddFace("", {moved[face.x], moved[face.y], moved[face.z]});
        }
        coarse.Weld();
        return coarse;
    }

    bool IsInArea(const Geometry& geometry) const {
        return std::ranges::any_of(
            geometry.vertices, [&](const MeshVertex& vertex) { return place.area.Contains(Plan(vertex.position)); });
    }

    static void AddPlanting(MeshData& mesh, const Planting& planting, const LightBaker& baker) {
        constexpr float kLitShare = 0.6f;  // a lamp lights one side, but all sides get this
        // A model may be loaded for a scatter and then never picked.
        if (planting.instances.empty()) return;
        MeshChunk& chunk = AddChunk(mesh, planting.model.levels);
        chunk.castsShadow = planting.model.castsShadow;
        chunk.instances = planting.instances;
        for (MeshInstance& instance : chunk.instances) {
            const Vec3 up = kUp * planting.model.bounds.max.y * instance.scale.y;
            // Lamp light is taken at 60% of the height and openness at the top, where the
            // instance's own blockers are below the sample. A model 5 m tall at scale 2 is sampled
            // at 6 m and 10 m.
            instance.light = PackBakedLight(baker.LampLight(instance.position + up * 0.6f, kZero) * kLitShare,
                                            baker.Openness(instance.position + up, kUp));
        }
    }

    const Place& place;
    float grain;
    std::vector<GeometryLevel> usualLevels =
        ReadDetailLevels(Node::From({{"lods", {30, 65}}}, {}).MergedWith(place.settings));
    // Ordered by cell, so the same place gives its chunks in the same order at each bake.
    std::map<std::tuple<int, int, bool>, Chunk> chunks;
    GeometryLevel scenery;
};

}  // namespace

MeshData BuildPlaceMesh(const Place& place) { return PlaceMesher(place).Build(); }

}  // namespace korvane::bake
