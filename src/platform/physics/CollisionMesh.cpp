/*
 * Turns triangles into a compressed file and back, with the search tree stored beside them so that
 * loading need not build it.
 */
#include "platform/physics/CollisionMesh.h"

#include "platform/core/Bytes.h"
#include "platform/core/Compression.h"
#include "platform/physics/geometry/TriangleTree.h"

namespace korvane {

std::string CollisionMeshData::Save(const TriangleSoup& triangles) {
    ByteWriter writer;
    writer.Write(triangles.vertices);
    writer.Write(triangles.indices);
    // Vertices, indices and tree are written in the order in which `Load` reads them; changing one
    // side alone makes files unreadable.
    writer.Write(TriangleTree(triangles).SaveTree());
    return Compress(writer.bytes);
}

CollisionMeshData CollisionMeshData::Load(std::string_view bytes) {
    const std::string whole = Decompress(bytes);
    ByteReader reader(whole);
    TriangleSoup triangles;
    reader.Read(triangles.vertices);
    reader.Read(triangles.indices);
    return {std::make_shared<TriangleTree>(std::move(triangles), reader.Read<std::string>())};
}

}  // namespace korvane
