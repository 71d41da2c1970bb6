#pragma once

#include "bake/model/Assembly.h"

namespace korvane::bake {

constexpr int kSolidWorldLayer = 10;

/// The shells of solid shapes, by their surface's tag.
using Solids = std::map<std::string_view, Shell>;

struct Model {
    std::vector<GeometryLevel> levels;
    Rig rig;
    Solids solids;
    Bounds bounds;
    bool castsShadow = true;
};

Model BuildModel(Job& job, const ModelSource& source);

/// Where a model's or a place's collision meshes lie, each named after its tag.
std::string CollisionFolder(const std::string& mesh);

}  // namespace korvane::bake
