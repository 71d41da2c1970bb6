/*
 * Turns coloured outlines into a list of triangles, grouped into runs of neighbours that share a
 * picture. Add makes a rectangle's four corners and hands them to AddFan, which drops what cannot
 * be seen, sends what lies wholly inside the clip straight to Append and has the rest cut triangle
 * by triangle. Each entry of the clip stack is already narrowed by those below it, so only the top
 * one is consulted.
 */
#include "platform/render/QuadBatch.h"

namespace korvane {
namespace {

QuadCorner Between(const QuadCorner& a, const QuadCorner& b, float share) {
    return {glm::mix(a.position, b.position, share), glm::mix(a.uv, b.uv, share), Lerp(a.color, b.color, share)};
}

/// The part of the outline where `side` x (coordinate - `limit`) is not negative.
std::vector<QuadCorner> Cut(const std::vector<QuadCorner>& outline, int axis, float limit, float side) {
    std::vector<QuadCorner> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const QuadCorner& from = outline[i];
        const QuadCorner& to = outline[(i + 1) % outline.size()];
        const float fromInside = (from.position[axis] - limit) * side;
        const float toInside = (to.position[axis] - limit) * side;
        if (fromInside >= 0) kept.push_back(from);
        // With `limit` 4 and `side` 1, an edge from 2 to 10 gives -2 and 6, a share of 0.25 and so
        // a corner at 4. A corner exactly on the limit gives a product of 0 and is not added
        // twice.
        if (fromInside * toInside < 0) kept.push_back(Between(from, to, fromInside / (fromInside - toInside)));
    }
    return kept;
}

}  // namespace

void QuadBatch::Add(const Rect& rect, const Color& color, const PictureData* picture, const Rect& uv) {
    const auto corner = [&](float across, float down) {
        return QuadCorner{{rect.x + rect.width * across, rect.y + rect.height * down},
                          {uv.x + uv.width * across, uv.y + uv.height * down},
                          color};
    };
    const QuadCorner corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    AddFan(corners, picture);
}

void QuadBatch::AddFan(std::span<const QuadCorner> corners, const PictureData* picture) {
    // This is also true of an empty span, so `corners[0]` below is not read without a corner.
    if (std::ranges::all_of(corners, [](const QuadCorner& corner) { return corner.color.a <= 0; })) return;
    if (clips.empty()) return Append(corners, picture);

    Clip extent{corners[0].position, corners[0].position};
    for (const QuadCorner& corner : corners) {
        extent = {glm::min(extent.min, corner.position), glm::max(extent.max, corner.position)};
    }
    const Clip& clip = clips.back();
    const Clip shown{glm::max(extent.min, clip.min), glm::min(extent.max, clip.max)};
    // Clips that do not overlap leave a minimum beyond the maximum, and they end here too.
    if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
    if (shown.min == extent.min && shown.max == extent.max) return Append(corners, picture);
    // The whole outline need not be convex, but a triangle is, and cutting a convex shape leaves a
    // single piece.
    for (size_t i = 2; i < corners.size(); ++i) AddClipped({corners[0], corners[i - 1], corners[i]}, picture);
}

void QuadBatch::AddClipped(std::vector<QuadCorner> outline, const PictureData* picture) {
    for (const int axis : {0, 1}) {
        // Each of the four cuts can add one corner, so a triangle may come out with up to seven,
        // or with none, which Append ignores.
        outline = Cut(Cut(outline, axis, clips.back().min[axis], 1), axis, clips.back().max[axis], -1);
    }
    Append(outline, picture);
}

void QuadBatch::Append(std::span<const QuadCorner> corners, const PictureData* picture) {
    if (corners.size() < 3) return;
    if (runs.empty() || runs.back().picture != picture) runs.push_back({picture, vertices.size(), 0});
    // Five corners a to e become abc, acd and ade, which is nine vertices.
    for (size_t i = 2; i < corners.size(); ++i) {
        for (const QuadCorner* corner : {&corners[0], &corners[i - 1], &corners[i]}) {
            vertices.push_back(
                {Vec3(corner->position, 0), corner->uv, PackForBlending(corner->color, additive ? 0 : 1)});
        }
    }
    runs.back().vertexCount = vertices.size() - runs.back().firstVertex;
}

void QuadBatch::PushClip(const Rect& rect) {
    Clip clip{{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
    if (!clips.empty()) clip = {glm::max(clip.min, clips.back().min), glm::min(clip.max, clips.back().max)};
    clips.push_back(clip);
}

void QuadBatch::PopClip() {
    // A pop without a matching push does nothing.
    if (!clips.empty()) clips.pop_back();
}

void QuadBatch::Clear() {
    vertices.clear();
    runs.clear();
    clips.clear();
    additive = false;
}

}  // namespace korvane
