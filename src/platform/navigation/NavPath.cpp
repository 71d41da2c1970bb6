#include "platform/navigation/NavPath.h"

#include "platform/navigation/detail/NavWorld.h"

namespace korvane {

std::vector<Vec3> NavPath::Corners() const {
    constexpr int kMostPolygons = 1024;
    NavMap* map = NavWorld::Get().Map();
    if (!map || !IsValid()) return {};
    const NavPoint end = map->EndOfWay(start, goal);
    return map->Corners(start.position, end.position, map->Corridor(start, end, kMostPolygons));
}

float NavPath::Length() const { return LengthAlong(Corners()); }

}  // namespace korvane
