#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavPath.h"

namespace korvane {

float LengthAlong(std::span<const Vec3> corners);

/// A navigation mesh in use. It knows which polygons hang together, so completeness needs no search.
///
/// Its points stay where the mesh was baked. When the world is moved back to the origin, `shift` says how far, and
/// positions are turned from the game's to the mesh's and back at its edges, so that no point or way held by anybody
/// goes stale.
class NavMap {
public:
    explicit NavMap(const NavMeshData& data);

    Vec3 shift{};
    Vec3 ToMesh(const Vec3& world) const { return world - shift; }
    Vec3 ToWorld(const Vec3& onMesh) const { return onMesh + shift; }

    /// The floor under or beside a point.
    std::optional<NavPoint> Locate(const Vec3& point);
    std::optional<NavPoint> Nearest(const Vec3& point, float reach) const;
    bool Connected(const NavPoint& from, const NavPoint& to) const { return RegionOf(from) == RegionOf(to); }
    /// The goal, or the nearest point to it that can be walked to from the start.
    NavPoint EndOfWay(const NavPoint& start, const NavPoint& goal);
    /// The polygons on the way; they stop short if the way is very long.
    std::vector<dtPolyRef> Corridor(const NavPoint& start, const NavPoint& end, int mostPolygons) const;
    std::vector<Vec3> Corners(const Vec3& start, const Vec3& end, std::span<const dtPolyRef> corridor) const;

    /// The middles of the polygons in the box that an obstacle may close.
    std::vector<NavPoint> ClosableWithin(const Bounds& box) const;
    /// Closes exactly these polygons, which are sorted.
    void Close(std::vector<dtPolyRef> polygons);
    /// Changes whenever something opens or closes.
    int Revision() const { return revision; }

    dtNavMesh& Mesh() { return mesh; }
    dtNavMeshQuery& Query() { return query; }
    const dtQueryFilter& Filter() const { return filter; }

private:
    struct Located {
        Vec3 asked{};
        std::optional<NavPoint> answer;
    };
    struct Shortfall {
        int region = 0;
        NavPoint goal;
        NavPoint end;
    };
    using Cost = std::function<float(const NavPoint&)>;

    std::optional<NavPoint> Cheapest(const Vec3& point, const Vec3& center, const Vec3& extents,
                                     const Cost& cost) const;
    void FindRegions();
    size_t IndexOf(dtPolyRef polygon) const;
    int RegionOf(const NavPoint& point) const { return regions.at(IndexOf(point.polygon)); }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::vector<size_t> firstOfTile;
    std::vector<int> regions;  ///< by polygon; 0 where closed
    std::vector<dtPolyRef> closed;
    int revision = 0;
    std::vector<Located> recentPoints;
    std::vector<Shortfall> recentShortfalls;
};

}  // namespace korvane
