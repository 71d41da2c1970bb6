/*
 * Builds flat square meshes in code, so tests need no mesh asset. AddSquare appends its quads
 * behind whatever the mesh already holds and answers the index range it filled, which SquareMesh
 * hangs into a chunk with a single level before it computes the bounds.
 */
#pragma once

#include "platform/render/MeshData.h"

namespace korvane {

/// Appends a square of `side` metres that faces up, cut into `cells` by `cells`, and answers its triangles.
inline MeshPart AddSquare(MeshData& mesh, float side, Color color = kWhite, int cells = 1) {
    const MeshPart part{0, static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(cells * cells * 6)};
    for (int cell = 0; cell < cells * cells; ++cell) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            // Centres the grid on the origin: with side 2 and cells 2, cell 3 is (1, 1), its far
            // corner gives (2, 2) / 2 - 0.5 = 0.5, so it lies at 1 on both axes.
            const Vec2 at = ((Vec2(cell % cells, cell / cells) + corner) / static_cast<float>(cells) - 0.5f) * side;
            mesh.vertices.push_back(
                {.position = {at.x, 0, at.y}, .uv = {corner.x, 1 - corner.y}, .color = Pack(color)});
        }
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
    }
    return part;
}

inline MeshData SquareMesh(float side, Color color = kWhite) {
    MeshData mesh;
    mesh.chunks.emplace_back().levels.emplace_back().parts = {AddSquare(mesh, side, color)};
    mesh.ComputeBounds();
    return mesh;
}

}  // namespace korvane
