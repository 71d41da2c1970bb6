/*
 * Opens the surface's mesh in the NavWorld when enabled and closes it when disabled.
 */
#include "platform/navigation/NavSurface.h"

#include "platform/navigation/detail/NavWorld.h"
#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_COMPONENT(NavSurface, FIELDS(mesh, center, size, ground, obstacles));

void NavSurface::OnEnable() {
    if (mesh) NavWorld::Get().Open(*this);
}

// Close is called for a surface without a mesh too.
void NavSurface::OnDisable() { NavWorld::Get().Close(*this); }

}  // namespace korvane
