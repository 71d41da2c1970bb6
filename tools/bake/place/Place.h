#pragma once

#include <memory>

#include "bake/model/Model.h"
#include "bake/place/Terrain.h"

namespace korvane::bake {

/// One model, and everywhere that it has been scattered.
struct Planting {
    Model model;
    std::vector<MeshInstance> instances;
};

/// A place as its file describes it, before any light is baked.
struct Place {
    Node settings;
    /// Where people go, in x and z.
    Rect area;
    std::shared_ptr<Terrain> terrain;
    Assembly assembly;
    /// By the model's name and arguments.
    std::map<std::string, Planting> plantings;

    /// Those of what has been scattered.
    Solids PlantedSolids() const;
    /// With the shapes, and the terrain in and near the area.
    Solids AllSolids() const;
    /// The terrain and the floors.
    Shell Ground() const;
};

Place ReadPlace(Job& job, const Node& name);

/// Plants what one `scatter` asks for.
void Scatter(const Node& node, const Site& site, Place& place);

/// Bakes the light, and sorts the geometry into chunks.
MeshData BuildPlaceMesh(const Place& place);

/// The area from above, with north at the top.
PictureData DrawMap(const Place& place);

inline Mat4 MatrixOf(const MeshInstance& instance) {
    return Compose(instance.position, instance.rotation, instance.scale);
}

}  // namespace korvane::bake
