/*
 * Builds the sprite part of a draw list as plain triangles, with positions relative to the eye.
 * `BeginSprites` opens a group and sets the ink, then each `AddSprite` colours and fogs its
 * corners, appends them and lengthens the last group. A ribbon is a chain of such sprites.
 * `AddQuads` appends finished groups of its own, so it must not come between `BeginSprites` and
 * its sprites.
 */
#include "platform/render/DrawList.h"

#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

namespace korvane {

DrawList::DrawList(const View& view, const Lighting& lighting, const Camera* camera)
    : view(view), lighting(lighting), camera(camera) {}

int DrawList::Triangles() const { return meshes.triangles + casters.triangles + std::ssize(spriteVertices) / 3; }

void DrawList::AddQuads(const QuadBatch& quads, const Mat4& toWorld, bool throughWalls) {
    // Runs count from the start of their batch: with 600 vertices already here, a run at 12 begins
    // at 612.
    const size_t first = spriteVertices.size();
    for (SpriteVertex vertex : quads.Vertices()) {
        vertex.position = Vec3(toWorld * Vec4(vertex.position, 1)) - view.eye;
        spriteVertices.push_back(vertex);
    }
    const float distance = Distance(Vec3(toWorld[3]), view.eye);
    for (const QuadBatch::Run& run : quads.Runs()) {
        spriteGroups.push_back({run.picture, distance, 1, throughWalls, first + run.firstVertex, run.vertexCount});
    }
}

SpriteGroup& DrawList::BeginSprites(const Material& material, Vec3 position) {
    // Static, because the ink keeps a pointer to it after the call.
    static const MaterialData plain{.shading = Shading::Unlit, .blending = Blending::Alpha};
    const MaterialData& data = material ? *material : plain;
    // Light is sampled once for the whole group, and the glow is the least it can be.
    const Vec3 shade = data.shading == Shading::Lit ? glm::max(lighting.ShadeAt(position), data.glow) : kOne;
    ink = {&data, data.color * Color{shade.r, shade.g, shade.b}, data.scroll * Time::Now()};
    const Picture& picture = material ? MaterialPicture(material) : plain.picture;
    // Orthographic depth counts along the view only, so standing off to the side does not make a
    // group farther.
    const float distance =
        view.IsOrthographic() ? Dot(position - view.eye, view.rotation * kForward) : Distance(position, view.eye);
    return spriteGroups.emplace_back(picture ? &*picture : nullptr, distance, 1.f, data.throughWalls,
                                     spriteVertices.size());
}

SpriteGroup& DrawList::BeginSprites(const Renderer& renderer, Vec3 position) {
    SpriteGroup& group = BeginSprites(renderer.material, position);
    // These adjust what the call above has set, so they must follow it.
    if (renderer.picture) group.picture = &*renderer.picture;
    ink.tint = ink.tint * renderer.tint;
    ink.offset += renderer.pictureOffset;
    return group;
}

void DrawList::AddSprite(const std::array<SpriteCorner, 4>& corners) {
    const bool additive = ink.material->blending == Blending::Additive;
    const Vec3 fogColor = lighting.FogColor();
    // The first corner's fog serves all four.
    const float fog = ink.material->fogged ? lighting.FogAt(Distance(corners[0].position, view.eye)) : 0;
    std::array<SpriteVertex, 4> vertices;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Color clear = corners[i].color * ink.tint;
        // Additive light fades out in fog instead of taking its colour, which would brighten what
        // lies behind: alpha 0.8 in fog 0.25 becomes 0.6.
        const Color fogged = additive ? clear.WithAlpha(clear.a * (1 - fog))
                                      : Lerp(clear, Color{fogColor.r, fogColor.g, fogColor.b, clear.a}, fog);
        vertices[i] = {corners[i].position - view.eye, corners[i].uv * ink.material->tiling + ink.offset,
                       PackForBlending(fogged, additive ? ink.material->cover : 1)};
    }
    // The corners go round the edge, so both triangles share the diagonal from 0 to 2.
    for (const int corner : {0, 1, 2, 0, 2, 3}) spriteVertices.push_back(vertices[corner]);
    spriteGroups.back().vertexCount = spriteVertices.size() - spriteGroups.back().firstVertex;
}

void DrawList::AddSprite(Vec3 centre, Vec3 right, Vec3 up, Color color, const Rect& uv) {
    if (color.a <= 0 || !view.Sees(Sphere{centre, Length(right + up)})) return;
    AddSprite({{{centre - right + up, uv.Min(), color},
                {centre + right + up, {uv.x + uv.width, uv.y}, color},
                {centre + right - up, uv.Max(), color},
                {centre - right - up, {uv.x, uv.y + uv.height}, color}}});
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points) {
    const auto edges = [&](size_t i) {
        const RibbonPoint& point = points[i];
        // The direction runs between both neighbours, or from the point itself at an end.
        // Adjoining pieces compute the same edge and leave no gap.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 across = Normalized(Cross(Normalized(along), point.position - view.eye)) * (point.width / 2);
        // Counted by points, not length: five points give 0, 0.25, 0.5, 0.75 and 1. The loop below
        // needs two points, so the divisor is never zero.
        const float u = static_cast<float>(i) / (points.size() - 1);
        return std::pair(SpriteCorner{point.position + across, {u, 0}, point.color},
                         SpriteCorner{point.position - across, {u, 1}, point.color});
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const auto [fromTop, fromBottom] = edges(i - 1);
        const auto [toTop, toBottom] = edges(i);
        AddSprite({fromTop, toTop, toBottom, fromBottom});
    }
}

}  // namespace korvane
