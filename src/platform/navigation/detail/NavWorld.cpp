/*
 * Ties the map, the crowd and the obstacles to the one open surface. In the navigation phase the
 * obstacles are reviewed before the crowd moves, so agents plan on the polygons that are open now.
 */
#include "platform/navigation/detail/NavWorld.h"

#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace korvane {

namespace {

Global<NavWorld> theWorld;

}  // namespace

NavWorld::NavWorld() { Engine::At(Phase::Navigation).Connect(*this, &NavWorld::Update); }

NavWorld& NavWorld::Get() { return *theWorld; }

void NavWorld::Open(NavSurface& newSurface) {
    if (surface) throw Fault("the scene has a navigation mesh already");
    map = std::make_unique<NavMap>(*newSurface.mesh);
    surface = newSurface;
    surfaceAtOpen = surface->Position();
    crowd.Open(*map, surface->ground);
}

void NavWorld::Close(const NavSurface& oldSurface) {
    if (surface.Get() != &oldSurface) return;
    // The crowd points into the map's mesh and the obstacles hold its polygon references, so both
    // let go before the map does.
    crowd.Close();
    obstacles.ForgetGround();
    map.reset();
    surface = nullptr;
}

NavMap* NavWorld::Map() {
    if (obstacles.HasNews()) ReviewObstacles();
    FollowSurface();
    return map.get();
}

void NavWorld::ReviewObstacles() {
    FollowSurface();
    if (map) obstacles.Update(*map, surface->ground | surface->obstacles);
}

void NavWorld::FollowSurface() {
    // Only the surface's movement since Open counts, as the mesh was opened there.
    if (map && surface) map->shift = surface->Position() - surfaceAtOpen;
}

void NavWorld::Update() {
    ReviewObstacles();
    if (map && Time::Delta() > 0) crowd.Update(Time::Delta());
}

}  // namespace korvane
