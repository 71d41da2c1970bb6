/*
 * Gathers triangles by material name and flattens them into the arrays of a mesh. AddFace and Add
 * append vertices freely, Weld then merges equal ones, and AddChunk copies each level behind what
 * the mesh already holds. Face indices count from the start of their own Geometry, so whatever
 * joins two vertex lists has to shift them.
 */
#include "bake/geometry/Geometry.h"

#include <unordered_map>

#include "platform/physics/CollisionMesh.h"

namespace korvane::bake {
namespace {

// A name that is already listed keeps its index, so parts in different levels and chunks share one
// material entry.
uint32_t MaterialIndex(MeshData& mesh, const std::string& name) {
    const auto found = std::ranges::find(mesh.materials, name, [](const Material& known) { return known.Name(); });
    if (found != mesh.materials.end()) return static_cast<uint32_t>(found - mesh.materials.begin());
    mesh.materials.push_back(name.empty() ? Material() : Material(name));
    return static_cast<uint32_t>(mesh.materials.size() - 1);
}

}  // namespace

void Geometry::AddFace(const std::string& material, const std::array<MeshVertex, 3>& corners) {
    // The size is read before the corners go in: with 6 vertices present, the new face is 6, 7, 8.
    faces[material].push_back(glm::uvec3(0, 1, 2) + static_cast<uint32_t>(vertices.size()));
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void Geometry::Add(const Geometry& other) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& [material, list] : other.faces) {
        for (const glm::uvec3 face : list) faces[material].push_back(face + first);
    }
}

void Geometry::Weld() {
    // The keys are views into `vertices`, so that list must stay untouched until the loops are
    // done; hence the separate `welded`. Raw bytes are compared, which keeps 0 and -0 apart.
    std::unordered_map<std::string_view, uint32_t> known(vertices.size());
    std::vector<MeshVertex> welded;
    for (auto& [material, list] : faces) {
        for (glm::uvec3& face : list) {
            for (int corner = 0; corner < 3; ++corner) {
                const MeshVertex& vertex = vertices[face[corner]];
                const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
                // A new vertex gets the index that the push below gives it. Vertices that no face
                // uses are never visited and so drop out.
                const auto [entry, isNew] = known.try_emplace(bytes, static_cast<uint32_t>(welded.size()));
                if (isNew) welded.push_back(vertex);
                face[corner] = entry->second;
            }
        }
    }
    vertices = std::move(welded);
}

size_t Geometry::FaceCount() const {
    size_t count = 0;
    for (const auto& [material, list] : faces) count += list.size();
    return count;
}

MeshChunk& AddChunk(MeshData& mesh, std::span<const GeometryLevel> levels) {
    MeshChunk& chunk = mesh.chunks.emplace_back();
    for (const auto& [geometry, distance] : levels) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), geometry.vertices.begin(), geometry.vertices.end());
        MeshLevel& level = chunk.levels.emplace_back(MeshLevel{.distance = distance});
        for (const auto& [material, list] : geometry.faces) {
            // The start is taken before this material's indices are appended; 10 faces make a run
            // of 30.
            level.parts.push_back({MaterialIndex(mesh, material), static_cast<uint32_t>(mesh.indices.size()),
                                   static_cast<uint32_t>(3 * list.size())});
            for (const glm::uvec3 face : list) {
                mesh.indices.insert(mesh.indices.end(), {first + face.x, first + face.y, first + face.z});
            }
        }
    }
    return chunk;
}

std::string SaveCollision(const Shell& shell) {
    Geometry bare{.faces = {{"", shell.faces}}};
    for (const Vec3 point : shell.points) bare.vertices.push_back({.position = point});
    // All fields but the position hold their defaults, so corners at the same place merge even
    // where the shell keeps them apart.
    bare.Weld();
    TriangleSoup soup;
    for (const MeshVertex& vertex : bare.vertices) soup.vertices.push_back(vertex.position);
    for (const glm::uvec3 face : bare.faces[""]) soup.indices.insert(soup.indices.end(), {face.x, face.y, face.z});
    return CollisionMeshData::Save(soup);
}

}  // namespace korvane::bake
