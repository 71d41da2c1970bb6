#include "platform/navigation/NavPath.h"

#include "platform/navigation/detail/NavWorld.h"

namespace korvane {

std::vector<Vec3> NavPath::Corners() const {
    constexpr int kMostPolygons = 1024;
    NavMap* map = NavWorld::Get().Map();
    if (!map || !IsValid()) return {};
    const NavPoint end = map->EndOfWay(start, goal);
    const std::vector<dtPolyRef> corridor = map->Corridor(start, end, kMostPolygons);
    std::vector<Vec3> corners = map->Corners(start.position, end.position, corridor);
    // An end on a polygon's rim comes back at the height of a straight edge rather than of the ground.
    if (!corners.empty() && corridor.back() == end.polygon) corners.back() = end.position;
    for (Vec3& corner : corners) corner = map->ToWorld(corner);
    return corners;
}

float NavPath::Length() const { return LengthAlong(Corners()); }

}  // namespace korvane
