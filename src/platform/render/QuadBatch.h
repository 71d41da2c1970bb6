#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PackedColor.h"

namespace korvane {

class PictureData;

struct QuadCorner {
    Vec2 position{};
    Vec2 uv{};  ///< (0, 0) is the picture's top left
    Color color{1, 1, 1, 1};
};

/// A corner as the graphics card takes it. Alpha is multiplied in, so light that is only added has an alpha of 0.
struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    PackedColor color;
};

/// Flat shapes, drawn in the order they were added; x runs right and y down. Neighbours with the same picture share
/// a draw call, and clipping never splits one. A null picture is plain white. Pictures must outlive the frame.
class QuadBatch {
public:
    struct Run {
        const PictureData* picture;
        size_t firstVertex;
        size_t vertexCount;
    };

    void Add(const Rect& rect, const Color& color, const PictureData* picture = nullptr, const Rect& uv = {0, 0, 1, 1});
    /// Any outline that can be seen whole from its first corner: a turned quad, a disc, the sector of a radial fill.
    void AddFan(std::span<const QuadCorner> corners, const PictureData* picture = nullptr);

    /// Until the matching PopClip, shows only what lies inside `rect` and inside every earlier clip.
    void PushClip(const Rect& rect);
    void PopClip();
    /// While set, shapes add their light to what is behind them.
    void SetAdditive(bool on) { additive = on; }

    void Clear();
    /// Three for each triangle.
    const std::vector<SpriteVertex>& Vertices() const { return vertices; }
    const std::vector<Run>& Runs() const { return runs; }

private:
    struct Clip {
        Vec2 min;
        Vec2 max;
    };

    void AddClipped(std::vector<QuadCorner> outline, const PictureData* picture);
    void Append(std::span<const QuadCorner> corners, const PictureData* picture);

    std::vector<SpriteVertex> vertices;
    std::vector<Run> runs;
    std::vector<Clip> clips;
    bool additive = false;
};

}  // namespace korvane
