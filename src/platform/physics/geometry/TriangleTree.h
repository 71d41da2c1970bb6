#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/CollisionMesh.h"

namespace korvane {

/// The triangles of a collision mesh and the tree that finds them, shared by every collider that uses the mesh.
class TriangleTree {
public:
    /// Builds the tree unless `savedTree` holds what `SaveTree` gave for the same triangles.
    explicit TriangleTree(TriangleSoup triangles, std::string_view savedTree = {});

    std::string SaveTree() const;
    const TriangleSoup& Triangles() const { return soup; }
    btBvhTriangleMeshShape& Shape() const { return *shape; }

private:
    struct alignas(16) Block {
        char bytes[16];
    };

    TriangleSoup soup;
    btTriangleIndexVertexArray view;
    std::vector<Block> loadedTree;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

}  // namespace korvane
