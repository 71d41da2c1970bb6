#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlObject.h"
#include "platform/render/gl/Programs.h"
#include "platform/render/gl/Target.h"

namespace korvane {

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// What a pass may look up, and how much trouble its shaders take.
struct PassOptions {
    /// Of kFineSwitch, kSoftSwitch, kShadowsSwitch and kProbeSwitch.
    unsigned switches = 0;
    /// `uShadow` of mesh.glsl.
    std::array<Vec4, 4> shadow{};
    /// The share of the depth buffer that the pass keeps to, from near to far. What is drawn through walls is hidden
    /// only by what a pass nearer the front drew.
    Vec2 depthRange{0, 1};
    /// Draws what lamps reach in each of the shaders that other lamps could ask for too, so that none has to be
    /// compiled in the middle of play.
    bool rehearsal = false;
};

/// Turns lists into draw calls. It belongs to the context, and like it lasts as long as the process.
class Painter {
public:
    /// Makes the context too, if there is none.
    static Painter& Get();

    void Clear(const TargetView& target, std::optional<Color> color);
    void Paint(const TargetView& target, DrawList& list, const Lighting& lighting, const PassOptions& options);
    /// The solid half of `Paint`.
    void PaintSolid(const TargetView& target, DrawList& list, const Lighting& lighting, const PassOptions& options);
    /// The rest of `Paint`, the sky and what is blended, after `PaintSolid` of the same list.
    void PaintTranslucent(const TargetView& target, DrawList& list, const Lighting& lighting,
                          const PassOptions& options);
    /// Has the shaders for fading a figure or a prop compiled now, and not when the first body fades in a fight.
    /// It changes only the target's depth; `lighting` must hold a lamp.
    void RehearseFading(const TargetView& target, const DrawList& list, const Lighting& lighting,
                        const PassOptions& options);
    /// Into the depth buffer that is bound.
    void PaintDepth(MeshQueue& queue, const Mat4& viewProjection);
    /// In the target's pixels, over all that is there.
    void PaintQuads(const TargetView& target, const QuadBatch& quads);
    /// Redraws `drawn`, a copy of what the target holds, as the goggles show it.
    void PaintGoggles(const TargetView& target, const PictureData& drawn);

    DrawCounts counts;

private:
    struct Pass {
        Mat4 viewProjection;
        const Lighting* lighting = nullptr;
        const PassOptions* options = nullptr;
        const MeshQueue* queue = nullptr;
    };

    Painter();

    void Begin(const Pass& next);
    Program& Use(std::string_view shader, unsigned switches);
    /// Sends the copies of the solid batches and then of the blended ones.
    void SendInstances(const MeshQueue& queue);
    void SendSprites(std::span<const SpriteVertex> vertices);
    size_t PaintSolids();
    void PaintBlended(DrawList& list, size_t firstInstance);
    void PaintBatch(const MeshBatch& batch, size_t firstInstance);
    /// `PaintBatch` in the shader of those switches; `shows` false leaves the picture as it was.
    void PaintAs(const MeshBatch& batch, unsigned switches, bool shows, size_t firstInstance);
    void Place(const MeshBatch& batch, const Program& program, bool shows, size_t firstInstance);
    /// Whether it had to test the depth of what is drawn through walls.
    bool TestDepth(bool throughWalls);
    void PaintSky(const View& view, bool topFirst);
    void PaintSprites(const SpriteGroup& group);
    void PaintScreenTriangle();

    Programs programs;
    GlTexture patterns;
    GlBuffer instances;
    GlBuffer sprites;
    GlVertexArray spriteLayout;
    GlVertexArray noLayout;
    bool hasPatterns = false;
    Pass pass;
    unsigned passStamp = 0;
};

}  // namespace korvane
