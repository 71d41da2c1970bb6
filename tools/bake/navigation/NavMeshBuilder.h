#pragma once

#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/scene/LayerMask.h"

namespace korvane::bake {

/// Colliders of a running engine, sorted by what they mean to a walker.
struct NavSources {
    std::vector<Ref<Collider>> ground;
    /// The mesh is cut along their outlines. They must be disabled.
    std::vector<Ref<Collider>> obstacles;
    LayerMask groundLayers;
    /// Everything when empty.
    Bounds area;
};

/// Throws a Fault if there is nothing to walk on, or too much.
NavMeshData BuildNavMesh(const NavSources& sources);

}  // namespace korvane::bake
