/*
 * Turns the triangles of a scene's ground colliders into navigation tiles with Recast and packs
 * each one for Detour. The scene is split into a square grid, and a fresh builder takes each tile
 * through fixed stages: floors are found, obstacles mark areas on them, polygons are traced, and
 * the result is packed into bytes. The marks must be in place before regions are grown, as those
 * follow the areas. Tiles without polygons are dropped, and a scene that yields no tile at all
 * ends in a fault.
 */
#include "bake/navigation/NavMeshBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <memory>

#include "platform/core/Fault.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Physics.h"

namespace korvane::bake {
namespace {

constexpr float kCellSize = 0.2f;
constexpr float kCellHeight = 0.1f;
constexpr int kTileCells = 96;
constexpr float kTileSize = kTileCells * kCellSize;
// A tile is 96 * 0.2 = 19.2 wide, so 32 by 32 tiles cover a square of about 614.
constexpr int kMostTiles = 1024;

const int kRadiusCells = RoundToInt(NavWalker::kRadius / kCellSize);
const int kHeightCells = RoundToInt(NavWalker::kHeight / kCellHeight);
const int kStepCells = RoundToInt(NavWalker::kStepHeight / kCellHeight);
// Tiles are built with a margin: the radius that erosion eats away and a few cells more, so that
// neighbouring tiles agree along their shared edge.
const int kBorderCells = kRadiusCells + 3;

constexpr int kSmallestIslandCells = 36;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.1f;
constexpr int kLongestEdgeCells = 48;
constexpr int kCornersOfPolygon = 6;
constexpr float kHeightSampleSpacing = 2;
constexpr float kHeightError = 0.2f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, std::string_view step) {
    if (!done) throw Fault("the navigation mesh failed while {}", step);
}

/// Turns the triangles that reach into one square of the grid into one of Detour's tiles.
class TileBuilder {
public:
    TileBuilder(const NavSources& sources, const TriangleSoup& soup, const Bounds& area, int column, int row)
        : sources(sources), soup(soup), column(column), row(row) {
        const Vec3 corner = area.min + Vec3(column, 0, row) * kTileSize;
        const Vec3 border = Vec3(1, 0, 1) * (kBorderCells * kCellSize);
        box = {corner - border, corner + Vec3(kTileSize, area.Size().y, kTileSize) + border};
    }

    /// Empty when there is nothing to walk on.
    std::string Build() {
        if (!FindFloors()) return {};
        for (size_t number = 0; number < sources.obstacles.size(); ++number) MarkObstacle(number);
        FindPolygons();
        return polygons->npolys == 0 ? "" : Pack();
    }

private:
    std::vector<int> TrianglesInBox() const {
        std::vector<int> indices;
        for (size_t first = 0; first < soup.indices.size(); first += 3) {
            const std::span corners(&soup.indices[first], 3);
            Bounds triangle;
            for (const uint32_t corner : corners) triangle.Add(soup.vertices[corner]);
            // Compares bounding boxes, so a triangle that only comes near may be included. That
            // costs a little time and changes nothing, as rasterizing clips to the field.
            if (triangle.Overlaps(box)) indices.insert(indices.end(), corners.begin(), corners.end());
        }
        return indices;
    }

    bool FindFloors() {
        const std::vector<int> indices = TrianglesInBox();
        if (indices.empty()) return false;
        const int triangles = static_cast<int>(indices.size() / 3);
        const int vertices = static_cast<int>(soup.vertices.size());
        // Recast reads the vertices as a plain run of floats, so Vec3 must be three floats without
        // padding. The soup has vertices here, as BuildNavMesh refuses one without indices.
        const float* points = &soup.vertices.front().x;
        // Starts at 0, Recast's mark for no area; only triangles within the slope limit are then
        // raised to walkable.
        std::vector<unsigned char> areas(triangles);
        rcMarkWalkableTriangles(&context, NavWalker::kSlopeLimit, points, vertices, indices.data(), triangles,
                                areas.data());

        const int cells = kTileCells + 2 * kBorderCells;
        rcHeightfield solid;
        Require(rcCreateHeightfield(&context, solid, cells, cells, &box.min.x, &box.max.x, kCellSize, kCellHeight) &&
                    rcRasterizeTriangles(&context, points, vertices, indices.data(), areas.data(), triangles, solid,
                                         kStepCells),
                "filling cells");
        // The order counts: this filter makes low kerbs walkable again, and the two after it take
        // away ledges and places without headroom.
        rcFilterLowHangingWalkableObstacles(&context, kStepCells, solid);
        rcFilterLedgeSpans(&context, kHeightCells, kStepCells, solid);
        rcFilterWalkableLowHeightSpans(&context, kHeightCells, solid);
        // Eroding by the radius lets a walker be treated as a point from here on: its centre may
        // go wherever an area is left.
        Require(rcBuildCompactHeightfield(&context, kHeightCells, kStepCells, solid, *floors) &&
                    rcErodeWalkableArea(&context, kRadiusCells, *floors),
                "finding floors");
        return true;
    }

    /// Polygons never span two areas, so each set of obstacles that stand on a cell gets an area of its own.
    void MarkObstacle(size_t number) {
        const Collider& obstacle = *sources.obstacles[number];
        const Bounds bounds = obstacle.WorldBounds();
        const auto cellOf = [&](const Vec3& point) {
            // The field is square, so its width bounds x and z alike. An obstacle that sticks out
            // of the box is cut off at the edge, and one wholly outside in x or z leaves an empty
            // range.
            return glm::clamp(glm::ivec3(glm::floor((point - box.min) / kCellSize)), 0, floors->width);
        };
        const glm::ivec3 first = cellOf(bounds.min - NavWalker::kRadius);
        const glm::ivec3 end = cellOf(bounds.max + NavWalker::kRadius + kCellSize);
        for (int z = first.z; z < end.z; ++z) {
            for (int x = first.x; x < end.x; ++x) {
                const rcCompactCell& cell = floors->cells[x + z * floors->width];
                for (int span = cell.index; span < cell.index + cell.count; ++span) {
                    unsigned char& area = floors->areas[span];
                    const Vec3 feet = box.min + Vec3(x + 0.5f, floors->spans[span].y, z + 0.5f) *
                                                    Vec3(kCellSize, kCellHeight, kCellSize);
                    if (area != RC_NULL_AREA && NavObstacle::LeavesNoRoom(obstacle, feet)) area = Mixed(area, number);
                }
            }
        }
    }

    /// Any area but none, open ground and `area` itself.
    static unsigned char Mixed(unsigned char area, size_t obstacle) {
        constexpr int kAreas = NavMeshData::kOpenGround - 1;
        // The step added runs from 1 to kAreas - 1 around a ring of kAreas values, so it never
        // comes back to where it began. Were kOpenGround 63, obstacle 0 would turn 63 into 63 % 62
        // + 1 = 2, and obstacle 1 would turn that into (2 + 1) % 62 + 1 = 4.
        return static_cast<unsigned char>((area + obstacle % (kAreas - 1)) % kAreas + 1);
    }

    void FindPolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildDistanceField(&context, *floors) &&
                    rcBuildRegions(&context, *floors, kBorderCells, kSmallestIslandCells, kMergedRegionCells),
                "finding regions");
        constexpr int kSplitLongEdges = RC_CONTOUR_TESS_WALL_EDGES;
        Require(rcBuildContours(&context, *floors, kOutlineErrorCells, kLongestEdgeCells, *outlines, kSplitLongEdges),
                "tracing outlines");
        if (outlines->nconts == 0) return;
        Require(rcBuildPolyMesh(&context, *outlines, kCornersOfPolygon, *polygons) &&
                    rcBuildPolyMeshDetail(&context, *polygons, *floors, kHeightSampleSpacing, kHeightError, *heights),
                "making polygons");
        for (int polygon = 0; polygon < polygons->npolys; ++polygon) {
            const bool buried = IsBuried(polygon);
            // A buried polygon stays in the tile but has no flags, so queries that ask for
            // kWalkable pass it by.
            polygons->flags[polygon] = buried ? 0 : NavMeshData::kWalkable;
            if (buried) polygons->areas[polygon] = NavMeshData::kOpenGround;
        }
    }

    /// Recast sees only surfaces, so it finds a floor inside every large solid.
    bool IsBuried(int polygon) const {
        // Each polygon has four numbers here: first vertex, vertex count, first triangle and
        // triangle count. Only the middle of the first triangle is tested, raised by half the
        // walker's height, and it speaks for the whole polygon.
        const unsigned* detail = &heights->meshes[4 * polygon];
        const unsigned firstVertex = detail[0];
        const unsigned firstTriangle = detail[2];
        Vec3 middle = kZero;
        for (const unsigned char corner : std::span(&heights->tris[4 * firstTriangle], 3)) {
            const float* point = &heights->verts[3 * (firstVertex + corner)];
            middle += Vec3(point[0], point[1], point[2]) / 3.f;
        }
        return Physics::IsInside(middle + kUp * (NavWalker::kHeight / 2), sources.groundLayers);
    }

    std::string Pack() const {
        dtNavMeshCreateParams tile{.verts = polygons->verts,
                                   .vertCount = polygons->nverts,
                                   .polys = polygons->polys,
                                   .polyFlags = polygons->flags,
                                   .polyAreas = polygons->areas,
                                   .polyCount = polygons->npolys,
                                   .nvp = polygons->nvp,
                                   .detailMeshes = heights->meshes,
                                   .detailVerts = heights->verts,
                                   .detailVertsCount = heights->nverts,
                                   .detailTris = heights->tris,
                                   .detailTriCount = heights->ntris,
                                   .tileX = column,
                                   .tileY = row,
                                   .walkableHeight = NavWalker::kHeight,
                                   .walkableRadius = NavWalker::kRadius,
                                   .walkableClimb = NavWalker::kStepHeight,
                                   .cs = kCellSize,
                                   .ch = kCellHeight,
                                   .buildBvTree = true};
        // Recast has already taken the border off these bounds, so they enclose the tile alone.
        std::ranges::copy(polygons->bmin, tile.bmin);
        std::ranges::copy(polygons->bmax, tile.bmax);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size), "packing a tile");
        // Detour made the allocation, so dtFree has to release it, which happens once the bytes
        // are copied into the string.
        const Owned<void> release(data, dtFree);
        return {data, data + size};
    }

    const NavSources& sources;
    const TriangleSoup& soup;
    int column;
    int row;
    Bounds box;
    rcContext context{false};
    Owned<rcCompactHeightfield> floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

NavMeshData BuildNavMesh(const NavSources& sources) {
    TriangleSoup soup;
    for (const Ref<Collider>& collider : sources.ground) collider->AddTriangles(soup);
    if (soup.indices.empty()) throw Fault("the scene has no colliders to walk on");

    Bounds area;
    for (const Vec3& vertex : soup.vertices) area.Add(vertex);
    // One cell lower keeps the lowest floor off the bottom of the field, and the walker's height
    // on top leaves room to stand on the highest.
    area = {area.min - kUp * kCellHeight, area.max + kUp * NavWalker::kHeight};
    // A given area that misses the scene in x or z leaves no columns or no rows, which ends in the
    // fault for having nothing to walk on.
    if (!sources.area.IsEmpty()) area = {glm::max(area.min, sources.area.min), glm::min(area.max, sources.area.max)};
    const int columns = CeilToInt(area.Size().x / kTileSize);
    const int rows = CeilToInt(area.Size().z / kTileSize);
    // Multiplied as doubles because the product of two ints could overflow.
    if (static_cast<double>(columns) * rows > kMostTiles) throw Fault("the scene is too large: give NavSurface a size");

    NavMeshData mesh{.origin = area.min, .tileSize = kTileSize};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            std::string tile = TileBuilder(sources, soup, area, column, row).Build();
            // Tiles carry their own column and row, so leaving one out does not shift the rest.
            if (!tile.empty()) mesh.tiles.push_back(std::move(tile));
        }
    }
    if (mesh.tiles.empty()) throw Fault("the scene has nothing to walk on");
    return mesh;
}

}  // namespace korvane::bake
