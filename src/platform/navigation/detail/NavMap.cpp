/*
 * Answers questions about a baked mesh: which floor belongs to a point, where a way can end, and
 * which polygons and corners it passes. FindRegions numbers connected open polygons, so comparing
 * two numbers tells whether a way exists. Searches for points go through Cheapest, which rates the
 * open polygons in a box by a cost. Locate and EndOfWay keep recent answers, and Close throws
 * these away, renumbers the regions and raises the revision by which the crowd notices that
 * corridors are stale.
 */
#include "platform/navigation/detail/NavMap.h"

#include <recastnavigation/DetourAlloc.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/core/Fault.h"

namespace korvane {

namespace {

// Bits shared by tile and polygon numbers in a reference. Detour wants at least 10 of the 32 bits
// for its salt, which leaves 22.
constexpr int kReferenceBits = 22;
constexpr int kSearchNodes = 4096;
constexpr int kMostCorners = 256;
constexpr size_t kAnswersKept = 32;
// Must share no bit with kWalkable, or the filter would still admit closed polygons.
constexpr uint16_t kClosed = 2;

constexpr float kReachBelow = 4;
constexpr float kReachAbove = 1.5f;
constexpr float kReachBeside = 2;
/// Points are often a person's middle or eyes, so a floor below counts as nearer than one beside or above.
constexpr float kWeightBelow = 0.3f;
constexpr float kWeightAbove = 1.5f;
constexpr float kUnderfoot = 0.05f;
constexpr float kFirstReachForEnd = 4;
/// A goal that cannot be reached may move this far before the end of the way is sought again.
constexpr float kSameGoal = 0.5f;

template <class Visit>
struct PolygonVisitor final : dtPolyQuery {
    explicit PolygonVisitor(Visit visit) : visit(std::move(visit)) {}
    void process(const dtMeshTile* tile, dtPoly** polygons, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) visit(*tile, *polygons[i], refs[i]);
    }

    Visit visit;
};

// Drops the oldest answer when full. The reference lasts until the list next changes, so callers
// copy from it at once.
template <class Answer>
const Answer& Remember(std::vector<Answer>& recent, const Answer& answer) {
    if (recent.size() == kAnswersKept) recent.erase(recent.begin());
    return recent.emplace_back(answer);
}

}  // namespace

float LengthAlong(std::span<const Vec3> corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

NavMap::NavMap(const NavMeshData& data) {
    // Five tiles get 8 slots, which take 3 bits and leave 19 for polygons, so 524288 per tile. The
    // minimum of 2 keeps one bit for the tile.
    const size_t tileSlots = std::bit_ceil(std::max<size_t>(data.tiles.size(), 2));
    const dtNavMeshParams parameters{.orig = {data.origin.x, data.origin.y, data.origin.z},
                                     .tileWidth = data.tileSize,
                                     .tileHeight = data.tileSize,
                                     .maxTiles = static_cast<int>(tileSlots),
                                     .maxPolys = 1 << (kReferenceBits - std::countr_zero(tileSlots))};
    if (dtStatusFailed(mesh.init(&parameters))) throw Fault("A navigation mesh has too many tiles");

    size_t polygons = 0;
    for (const std::string& tile : data.tiles) {
        // With DT_TILE_FREE_DATA the mesh frees the bytes itself, so they must come from dtAlloc.
        // When addTile fails they still belong to this function.
        auto* copy = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::memcpy(copy, tile.data(), tile.size());
        dtTileRef added = 0;
        if (tile.size() < sizeof(dtMeshHeader) ||
            dtStatusFailed(mesh.addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, &added))) {
            dtFree(copy);
            throw Fault("A navigation mesh has a damaged tile");
        }
        // A new mesh hands out its slots in ascending order, so the entry's position here is also
        // the tile's slot, on which IndexOf relies.
        firstOfTile.push_back(polygons);
        polygons += mesh.getTileByRef(added)->header->polyCount;
    }
    regions.resize(polygons);
    filter.setIncludeFlags(NavMeshData::kWalkable);
    query.init(&mesh, kSearchNodes);
    FindRegions();
}

// Looks in a narrow column first, then only as far sideways as a better answer could lie. A floor
// 1 below costs 0.3 squared, so nothing more than 0.3 to the side can beat it. A floor 3 below
// (0.9) also beats one 0.7 above (1.05). That nothing was found is remembered too.
std::optional<NavPoint> NavMap::Locate(const Vec3& point) {
    const auto known = std::ranges::find(recentPoints, point, &Located::asked);
    if (known != recentPoints.end()) return known->answer;

    const Cost cost = [&](const NavPoint& candidate) {
        Vec3 offset = candidate.position - point;
        const bool inReach =
            offset.y >= -kReachBelow && offset.y <= kReachAbove && Length(Horizontal(offset)) <= kReachBeside;
        offset.y *= offset.y < 0 ? kWeightBelow : kWeightAbove;
        return inReach ? LengthSquared(offset) : kInfinity;
    };
    // The box is off centre because the reach is uneven: its middle lies 1.25 below the point and
    // its half height is 2.75, which spans 4 below to 1.5 above.
    const Vec3 center = point + Vec3(0, (kReachAbove - kReachBelow) / 2, 0);
    const float halfHeight = (kReachAbove + kReachBelow) / 2;
    std::optional<NavPoint> found = Cheapest(point, center, {kUnderfoot, halfHeight, kUnderfoot}, cost);
    const float beside = found ? std::min(std::sqrt(cost(*found)), kReachBeside) : kReachBeside;
    if (beside > kUnderfoot) found = Cheapest(point, center, {beside, halfHeight, beside}, cost);
    return Remember(recentPoints, {point, found}).answer;
}

std::optional<NavPoint> NavMap::Nearest(const Vec3& point, float reach) const {
    return Cheapest(point, point, Vec3(reach), [&](const NavPoint& candidate) {
        const float distance = Distance(candidate.position, point);
        // The box has corners beyond the reach, so the distance is checked again.
        return distance <= reach ? distance : kInfinity;
    });
}

NavPoint NavMap::EndOfWay(const NavPoint& start, const NavPoint& goal) {
    const int region = RegionOf(start);
    // Region 0 means that the start's polygon is closed, so there is nowhere to go. Without this
    // test, a closed start and a closed goal would seem connected.
    if (region == 0) return start;
    if (region == RegionOf(goal)) return goal;
    const auto known = std::ranges::find_if(recentShortfalls, [&](const Shortfall& one) {
        return one.region == region && Distance(one.goal.position, goal.position) < kSameGoal;
    });
    if (known != recentShortfalls.end()) return known->end;

    const float farthest = Distance(start.position, goal.position);
    std::optional<NavPoint> end;
    // With the goal 10 away the reaches are 4, 8 and 16. The last one covers the start itself, so
    // the search can stop there.
    for (float reach = kFirstReachForEnd; !end && reach < 2 * farthest + kFirstReachForEnd; reach *= 2) {
        end = Cheapest(goal.position, goal.position, Vec3(reach), [&](const NavPoint& candidate) {
            const float distance = Distance(candidate.position, goal.position);
            // A candidate in the box's corner, beyond the reach, is refused because a nearer one
            // might lie just outside the box. The next, doubled reach decides.
            return RegionOf(candidate) == region && distance <= reach ? distance : kInfinity;
        });
    }
    return Remember(recentShortfalls, {region, goal, end.value_or(start)}).end;
}

std::vector<dtPolyRef> NavMap::Corridor(const NavPoint& start, const NavPoint& end, int mostPolygons) const {
    std::vector<dtPolyRef> corridor(mostPolygons);
    int count = 0;
    query.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter, corridor.data(), &count,
                   mostPolygons);
    corridor.resize(count);
    // A corridor holds at least the start's polygon, since dtPathCorridor cannot be set to an
    // empty path.
    if (corridor.empty()) corridor.push_back(start.polygon);
    return corridor;
}

std::vector<Vec3> NavMap::Corners(const Vec3& start, const Vec3& end, std::span<const dtPolyRef> corridor) const {
    // Detour writes plain floats through the pointer to the first corner, so Vec3 must stay three
    // packed floats.
    std::vector<Vec3> corners(kMostCorners);
    int count = 0;
    query.findStraightPath(&start.x, &end.x, corridor.data(), static_cast<int>(corridor.size()), &corners.front().x,
                           nullptr, nullptr, &count, kMostCorners);
    corners.resize(count);
    return corners;
}

std::vector<NavPoint> NavMap::ClosableWithin(const Bounds& box) const {
    std::vector<NavPoint> found;
    PolygonVisitor visitor([&](const dtMeshTile& tile, const dtPoly& polygon, dtPolyRef ref) {
        if (polygon.getArea() == NavMeshData::kOpenGround) return;
        Vec3 middle(0);
        for (const unsigned short index : std::span(polygon.verts, polygon.vertCount)) {
            const float* corner = &tile.verts[3 * index];
            middle += Vec3(corner[0], corner[1], corner[2]) / static_cast<float>(polygon.vertCount);
        }
        found.push_back({middle, ref});
    });
    // A default filter admits any polygon with a flag set, so one that is closed already is still
    // found for a second obstacle.
    const dtQueryFilter openOrClosed;
    const Vec3 center = box.Centre();
    const Vec3 extents = box.Size() / 2.f;
    query.queryPolygons(&center.x, &extents.x, &openOrClosed, &visitor);
    return found;
}

// Sorting makes the comparison meaningful; a polygon listed twice does no harm. The old ones are
// opened before the new ones are closed, or a polygon in both lists would end up open. FindRegions
// reads the flags and so comes last.
void NavMap::Close(std::vector<dtPolyRef> polygons) {
    if (polygons == closed) return;
    for (const dtPolyRef polygon : closed) mesh.setPolyFlags(polygon, NavMeshData::kWalkable);
    closed = std::move(polygons);
    for (const dtPolyRef polygon : closed) mesh.setPolyFlags(polygon, kClosed);
    ++revision;
    recentPoints.clear();
    recentShortfalls.clear();
    FindRegions();
}

// The box is laid around the center, but closest points are measured from the point. On a tie the
// first polygon stays, and one of infinite cost is not taken.
std::optional<NavPoint> NavMap::Cheapest(const Vec3& point, const Vec3& center, const Vec3& extents,
                                         const Cost& cost) const {
    std::optional<NavPoint> best;
    float least = kInfinity;
    PolygonVisitor visitor([&](const dtMeshTile&, const dtPoly&, dtPolyRef ref) {
        NavPoint candidate{.polygon = ref};
        query.closestPointOnPoly(ref, &point.x, &candidate.position.x, nullptr);
        const float candidateCost = cost(candidate);
        if (candidateCost >= least) return;
        least = candidateCost;
        best = candidate;
    });
    query.queryPolygons(&center.x, &extents.x, &filter, &visitor);
    return best;
}

// Floods outwards from each open polygon that has no number yet. The number rises for refused
// seeds too, so there are gaps; only equality counts. Claiming on entry puts a polygon into the
// frontier once.
void NavMap::FindRegions() {
    std::ranges::fill(regions, 0);
    int region = 0;
    std::vector<dtPolyRef> frontier;
    const auto claim = [&](dtPolyRef ref) {
        unsigned short flags = 0;
        mesh.getPolyFlags(ref, &flags);
        if (flags != NavMeshData::kWalkable || regions[IndexOf(ref)] != 0) return;
        regions[IndexOf(ref)] = region;
        frontier.push_back(ref);
    };
    for (int slot = 0; slot < std::ssize(firstOfTile); ++slot) {
        // The getTile of a mesh that is not const is private in Detour, hence as_const.
        const dtMeshTile* seedTile = std::as_const(mesh).getTile(slot);
        for (int seed = 0; seed < seedTile->header->polyCount; ++seed) {
            ++region;
            claim(mesh.getPolyRefBase(seedTile) | seed);
            while (!frontier.empty()) {
                const dtMeshTile* tile = nullptr;
                const dtPoly* polygon = nullptr;
                mesh.getTileAndPolyByRefUnsafe(frontier.back(), &tile, &polygon);
                frontier.pop_back();
                for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                    claim(tile->links[link].ref);
                }
            }
        }
    }
}

// Numbers polygons through all tiles: if the first tile has 10, polygon 3 of the second is 13.
size_t NavMap::IndexOf(dtPolyRef polygon) const {
    return firstOfTile.at(mesh.decodePolyIdTile(polygon)) + mesh.decodePolyIdPoly(polygon);
}

}  // namespace korvane
