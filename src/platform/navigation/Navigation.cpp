/*
 * Answers questions about world points by turning them into the mesh's coordinates and asking the
 * current map, if there is one.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/detail/NavWorld.h"
#include "platform/physics/Finite.h"

namespace korvane::Navigation {

NavPath CalculatePath(const Vec3& from, const Vec3& to) {
    // A point that is not finite ends like a missing map, in a default NavPath, whose status is
    // Invalid.
    NavMap* map = AcceptFinite("Navigation::CalculatePath", from, to) ? NavWorld::Get().Map() : nullptr;
    if (!map) return {};
    const std::optional<NavPoint> start = map->Locate(map->ToMesh(from));
    const std::optional<NavPoint> goal = map->Locate(map->ToMesh(to));
    if (!start || !goal) return {};
    // Both ends are on the mesh here, so the path is at least Partial. The way itself is not
    // searched.
    return {map->Connected(*start, *goal) ? NavPathStatus::Complete : NavPathStatus::Partial, *start, *goal};
}

std::optional<Vec3> SamplePosition(const Vec3& point, float reach) {
    const NavMap* map = AcceptFinite("Navigation::SamplePosition", point, reach) ? NavWorld::Get().Map() : nullptr;
    const std::optional<NavPoint> nearest = map ? map->Nearest(map->ToMesh(point), reach) : std::nullopt;
    // The map answers in its own coordinates, so the point is turned back into the world's.
    return nearest ? std::optional(map->ToWorld(nearest->position)) : std::nullopt;
}

void ReviewObstacles() { NavWorld::Get().ReviewObstacles(); }

}  // namespace korvane::Navigation
