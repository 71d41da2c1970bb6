/*
 * Uploads a mesh once into buffers of its own, and records in a vertex array how its vertices are
 * read. What differs from copy to copy comes from a shared buffer, which is attached anew for each
 * draw.
 */
#include "platform/render/gl/GpuMesh.h"

#include "platform/render/frame/MeshQueue.h"

namespace korvane {
namespace {

/// As mesh.glsl numbers its inputs.
enum Location : GLuint {
    kPosition,
    kNormal,
    kUv,
    kColor,
    kLight,
    kTraits,
    kBones,
    kRows,
    // The rows take three locations, 7 to 9, so the tint is at 10 and the copy's light at 11.
    kTint = kRows + 3,
    kCopyLight
};

}  // namespace

GpuMesh::GpuMesh(const MeshData& mesh) {
    // The vertex array comes first, because it records the index buffer bound after it.
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
    // Once uploaded, the arrays are freed even though the mesh is const, so they cannot be read or
    // uploaded again afterwards.
    mesh.vertices = std::vector<MeshVertex>();
    mesh.indices = std::vector<uint32_t>();
    constexpr size_t kStride = sizeof(MeshVertex);
    SetAttribute(kPosition, 3, GL_FLOAT, false, kStride, offsetof(MeshVertex, position));
    SetAttribute(kNormal, 3, GL_FLOAT, false, kStride, offsetof(MeshVertex, normal));
    SetAttribute(kUv, 2, GL_FLOAT, false, kStride, offsetof(MeshVertex, uv));
    SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(MeshVertex, color));
    SetAttribute(kLight, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(MeshVertex, light));
    // Not normalised: a byte of 7 reaches the shader as 7.0, where a colour's 255 arrives as 1.0.
    SetAttribute(kTraits, 4, GL_UNSIGNED_BYTE, false, kStride, offsetof(MeshVertex, surface));
    SetAttribute(kBones, 4, GL_UNSIGNED_BYTE, false, kStride, offsetof(MeshVertex, bone));
    for (GLuint location = kRows; location <= kCopyLight; ++location) glVertexAttribDivisor(location, 1);
}

void GpuMesh::Bind(GLuint instances, size_t firstInstance) const {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    constexpr size_t kStride = sizeof(InstanceData);
    // The start is built into the attribute offsets: with firstInstance 5, the first copy drawn
    // reads the sixth record.
    const size_t start = firstInstance * kStride;
    for (GLuint row = 0; row < 3; ++row)
        SetAttribute(kRows + row, 4, GL_FLOAT, false, kStride, start + row * sizeof(Vec4));
    SetAttribute(kTint, 4, GL_FLOAT, false, kStride, start + offsetof(InstanceData, tint));
    SetAttribute(kCopyLight, 4, GL_UNSIGNED_BYTE, true, kStride, start + offsetof(InstanceData, light));
}

}  // namespace korvane
