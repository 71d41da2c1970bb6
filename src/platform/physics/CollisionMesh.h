#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace korvane {

class TriangleTree;

/// Triangles that share their corners. The front of triangle a, b, c is where cross(b - a, c - a) points.
struct TriangleSoup {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;  ///< three for each triangle
};

/// The triangles of a MeshCollider: closed shapes whose fronts face out, or ground whose front faces up.
struct CollisionMeshData {
    static constexpr std::string_view kFolder = "collision";
    static constexpr std::string_view kExtension = ".collision";
    static constexpr bool kPreload = true;

    std::shared_ptr<const TriangleTree> tree;

    /// The file for these triangles, with their search tree ready built. Throws a Fault if there are none.
    static std::string Save(const TriangleSoup& triangles);
    /// Throws a Fault for a file that is cut short or points outside itself.
    static CollisionMeshData Load(std::string_view bytes);
};

using CollisionMesh = Asset<CollisionMeshData>;

}  // namespace korvane
