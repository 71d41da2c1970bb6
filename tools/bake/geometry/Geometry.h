#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/geometry/Shell.h"
#include "platform/render/MeshData.h"

namespace korvane::bake {

/// Painted triangles, as the renderer takes them.
struct Geometry {
    std::vector<MeshVertex> vertices;
    /// By the name of their material; the ordinary one has none.
    std::map<std::string, std::vector<glm::uvec3>> faces;

    void AddFace(const std::string& material, const std::array<MeshVertex, 3>& corners);
    void Add(const Geometry& other);
    /// Makes one of all vertices that are exactly alike.
    void Weld();
    size_t FaceCount() const;
};

/// One level of detail, drawn up to `distance`.
struct GeometryLevel {
    Geometry geometry;
    float distance = kInfinity;
};

/// Appends a chunk with those levels. The mesh's bounds are left for the caller to compute.
MeshChunk& AddChunk(MeshData& mesh, std::span<const GeometryLevel> levels);

/// The bytes of a collision mesh with the shell's faces.
std::string SaveCollision(const Shell& shell);

}  // namespace korvane::bake
