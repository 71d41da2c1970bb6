#pragma once

#include "platform/render/QuadBatch.h"
#include "platform/render/frame/Lighting.h"
#include "platform/render/frame/MeshQueue.h"
#include "platform/render/frame/View.h"

namespace korvane {

class Camera;
class MeshRenderer;
class Renderer;

struct SpriteCorner {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// A point of a band that faces the camera.
struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
};

/// Sprites that are drawn together, far groups before near ones.
struct SpriteGroup {
    const PictureData* picture = nullptr;
    float distance = 0;
    float brightness = 1;
    bool throughWalls = false;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
};

/// What one camera draws in one frame. Renderers add themselves; the list culls them and picks their detail.
class DrawList {
public:
    DrawList(const View& view, const Lighting& lighting, const Camera* camera);

    const View& Viewpoint() const { return view; }
    /// Null while a reflection probe is drawn.
    const Camera* Viewer() const { return camera; }
    bool Sees(int layer) const { return view.layers.Has(layer); }

    /// Stands flat shapes in the world: `toWorld` takes (x, y, 0) of the batch there.
    void AddQuads(const QuadBatch& quads, const Mat4& toWorld, bool throughWalls = false);

    void AddMesh(const MeshRenderer& renderer);
    /// `skin` takes the mesh into the world for each of its bones.
    void AddFigure(const MeshRenderer& renderer, std::span<const Mat4> skin, const Bounds& bounds);

    /// Opens the group that the following sprites join, in `renderer`'s material and lit as at `position`.
    SpriteGroup& BeginSprites(const Renderer& renderer, Vec3 position);
    SpriteGroup& BeginSprites(const Material& material, Vec3 position);
    void AddSprite(const std::array<SpriteCorner, 4>& corners);
    /// A picture, or the part `uv` of it, with its centre and the ways from there to its right and top edges.
    void AddSprite(Vec3 centre, Vec3 right, Vec3 up, Color color, const Rect& uv = {0, 0, 1, 1});
    /// The picture's left edge lies at the first point.
    void AddRibbon(std::span<const RibbonPoint> points);

    /// Has meshes that are no place, within `reach` of the eye, gathered in `casters` too.
    void GatherCasters(float reach) { casterReach = reach; }
    int Triangles() const;

    MeshQueue meshes;
    MeshQueue casters;
    std::vector<Bounds> casterBounds;
    std::vector<const MeshRenderer*> places;
    std::vector<SpriteGroup> spriteGroups;
    std::vector<SpriteVertex> spriteVertices;

private:
    /// How the open group's sprites are coloured.
    struct SpriteInk {
        const MaterialData* material = nullptr;
        Color tint;
        Vec2 offset{};
    };

    void AddInstances(const MeshRenderer& renderer, const MeshChunk& chunk, const Mat4& toWorld);
    void AddChunk(const MeshRenderer& renderer, const MeshChunk& chunk, const Mat4& toWorld, const Bounds& bounds,
                  std::span<const Mat4> skin = {});

    const View& view;
    const Lighting& lighting;
    const Camera* camera;
    float casterReach = 0;
    SpriteInk ink;
};

/// Queues all of a place that casts a shadow, relative to `eye`.
void QueuePlaceCasters(const MeshRenderer& place, Vec3 eye, MeshQueue& queue);

}  // namespace korvane
