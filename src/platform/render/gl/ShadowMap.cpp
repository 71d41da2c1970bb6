/*
 * Keeps two depth layers of one size: `kept` holds the shadows of the places alone, while `live`
 * adds the moving casters and is the one that passes sample. Update refits and redraws the kept
 * layer when the places, the sun or the size limit differ from those recorded in `subject`. It
 * then mends the patches of the previous call in the live layer from the kept one and draws the
 * casters there. Apply hands the result to a pass, so it has to come after Update. The layers and
 * `toMap` can be used only while `valid` is set.
 */
#include "platform/render/gl/ShadowMap.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/Textures.h"

namespace korvane {
namespace {

constexpr float kWidestArea = 300;      // metres; a skyline beyond it is left out
constexpr float kFinestTexel = 0.006f;  // metres
constexpr float kLowestSun = 0.17f;     // the sine of the elevation below which shadows grow no longer
constexpr float kHeadroom = 12;         // metres above and below a place, for what flies or falls
constexpr int kSizeStep = 256;

/// Slides each point along the sun's rays to the height `ground`; z becomes its depth below the sun.
Mat4 AlongRays(Vec3 toSun, float ground) {
    // The floor on the height keeps a sun at or below the horizon from dividing by zero or turning
    // shadows round; a shadow is at most 1 / 0.17, about 5.9 times, as long as its caster is high.
    // With `toSun` (0.6, 0.8, 0) the lean is 0.75, so a point 4 m above `ground` moves 3 m towards
    // negative x.
    const Vec2 lean = Vec2(toSun.x, toSun.z) / std::max(toSun.y, kLowestSun);
    return {{1, 0, 0, 0}, {-lean.x, -lean.y, -1, 0}, {0, 1, 0, 0}, {lean.x * ground, lean.y * ground, 0, 1}};
}

Bounds AreaOf(const std::vector<const MeshRenderer*>& places) {
    Bounds area;
    for (const MeshRenderer* place : places) {
        for (const MeshChunk& chunk : place->mesh->chunks) {
            // Chunks that cast nothing must not widen the area, since a wider area makes every
            // texel coarser.
            if (!chunk.castsShadow || chunk.bounds.IsEmpty()) continue;
            area.Add(chunk.BoundsOfCopies().Transformed(place->Object().Matrix()));
        }
    }
    return area;
}

}  // namespace

ShadowMap::ShadowMap() {
    glSamplerParameteri(unfiltered, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(unfiltered, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(unfiltered, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

ShadowMap::Layer::Layer(glm::ivec2 size) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Both layers get the same format and size here, which the depth blit in Restore requires.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Look-ups return the result of a depth comparison instead of the depth; a depth texture may
    // be filtered linearly only in this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, so drawing and reading colour are both switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(none);
}

bool ShadowMap::Subject::IsSame(const Subject& other) const {
    const auto same = [](const auto& a, const auto& b) {
        // The weak pointers do not keep meshes alive. A mesh that is gone locks to null, so it
        // cannot be mistaken for a new one at the same address.
        return a.first.lock() == b.first.lock() && a.second == b.second;
    };
    return toSun == other.toSun && largest == other.largest && std::ranges::equal(places, other.places, same);
}

void ShadowMap::Update(DrawList& list, Vec3 toSun, int largest) {
    // IsSame compares the places pair by pair, so a mere change in the order of gathering would
    // otherwise redraw the kept layer.
    std::ranges::sort(list.places, {}, [](const MeshRenderer* place) { return place->Object().Serial(); });
    Subject wanted{{}, toSun, largest};
    for (const MeshRenderer* place : list.places)
        wanted.places.emplace_back(place->mesh.Shared(), place->Object().Matrix());

    // Without places the area comes from the casters, which may move, so the map is then fitted
    // anew on each call.
    if (list.places.empty() || !wanted.IsSame(subject)) {
        subject = std::move(wanted);
        Bounds area = AreaOf(list.places);
        if (area.IsEmpty()) std::ranges::for_each(list.casterBounds, [&](const Bounds& caster) { area.Add(caster); });
        valid = !area.IsEmpty();
        if (valid) Fit(area);
        if (valid) DrawPlaces(list.places);
    }
    if (!valid) return;

    // The old patches have to be mended before `shaded` is refilled, or casters that moved on
    // would leave their shadows behind. The new patches are remembered for the next call.
    for (const glm::ivec4& patch : shaded) Restore(patch);
    shaded.clear();
    for (const Bounds& caster : list.casterBounds) shaded.push_back(PatchOf(caster));
    if (!shaded.empty()) Draw(*live, list.casters, list.Viewpoint().eye);
}

void ShadowMap::Fit(const Bounds& area) {
    const Mat4 alongRays = AlongRays(subject.toSun, area.min.y);
    Bounds seen = area.Transformed(alongRays);
    const Vec3 centre = seen.Centre();
    const Vec3 extent{glm::clamp(Vec2(seen.Size()), 1.f, kWidestArea), seen.Size().z + 2 * kHeadroom};
    // The longer side decides the texel. For 100 m by 40 m and a `largest` of 2048 it is about
    // 0.049 m; the short side then needs 820 texels and is rounded up to 1024. An area of 3 m
    // stops at the finest texel of 0.006 m and gets 512 texels.
    texel = std::max(std::max(extent.x, extent.y) / subject.largest, kFinestTexel);
    const glm::ivec2 needed =
        glm::min(glm::ivec2(glm::ceil(Vec2(extent) / texel / float{kSizeStep})) * kSizeStep, subject.largest);
    // Rounding to steps of 256 lets small changes of the area reuse the layers. New layers have
    // undefined contents, which is harmless because Update calls DrawPlaces straight after this.
    if (needed != size || !live) {
        size = needed;
        kept.emplace(size);
        live.emplace(size);
    }
    // The scale comes from the rounded size, not from the extent, so that texels stay square; the
    // surplus is shared by both sides of the centre, which lands at 0.5.
    const Vec3 scale = 1.f / Vec3(Vec2(size) * texel, extent.z);
    toMap = Compose(0.5f - centre * scale, kNoRotation, scale) * alongRays;
}

void ShadowMap::DrawPlaces(const std::vector<const MeshRenderer*>& places) {
    MeshQueue queue;
    for (const MeshRenderer* place : places) QueuePlaceCasters(*place, kZero, queue);
    Painter& painter = Painter::Get();
    const DrawCounts counts = painter.counts;
    painter.Clear({kept->framebuffer, size.x, size.y}, std::nullopt);
    Draw(*kept, queue, kZero);
    painter.counts = counts;  // this belongs to loading the scene, not to a frame
    // Marks the whole map as shaded, so that Update copies all of the new kept layer into the live
    // one.
    shaded = {{0, 0, size}};
}

// Answers the first corner and the exclusive last corner in texels, with a spare texel on each
// side for rounding. On a map 1024 wide, 0.25 to 0.3 gives 255 to 309. A caster beside the map is
// clamped to an empty patch.
glm::ivec4 ShadowMap::PatchOf(const Bounds& caster) const {
    const Bounds patch = caster.Transformed(toMap);
    return {glm::clamp(Vec2(patch.min) * Vec2(size) - 1.f, Vec2(0), Vec2(size)),
            glm::clamp(Vec2(patch.max) * Vec2(size) + 2.f, Vec2(0), Vec2(size))};
}

void ShadowMap::Restore(glm::ivec4 patch) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, live->framebuffer);
    // OpenGL ES allows only GL_NEAREST when depth is copied.
    glBlitFramebuffer(patch.x, patch.y, patch.z, patch.w, patch.x, patch.y, patch.z, patch.w, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

void ShadowMap::Draw(const Layer& layer, MeshQueue& queue, Vec3 eye) const {
    TargetView{layer.framebuffer, size.x, size.y}.Bind();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the drawn depths away from the sun, more so on steep slopes, so that lit surfaces do
    // not shade themselves. The offset is global state and has to be switched off again below.
    glPolygonOffset(1.5f, 2);
    // Read from right to left: `eye` is added back to positions relative to it, `toMap` leads to 0
    // to 1, and the last step stretches that to the -1 to 1 of clip space.
    Painter::Get().PaintDepth(queue, Compose(-kOne, kNoRotation, Vec3(2)) * toMap * Compose(eye, kNoRotation));
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Apply(Vec3 eye, PassOptions& options) const {
    if (!valid) return;
    for (const TextureUnit unit : {kShadowUnit, kRoughShadowUnit}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, live->texture);
    }
    // A bound sampler object overrides the texture's own filtering, so one texture can be read in
    // two ways. With kSoftSwitch no sampler is bound and the rough unit filters linearly too.
    glBindSampler(kRoughShadowUnit, options.switches & kSoftSwitch ? 0 : GLuint{unfiltered});
    const Mat4 rows = glm::transpose(toMap * Compose(eye, kNoRotation));
    // The last row of an affine matrix is always 0, 0, 0, 1, so its place carries the texel's size
    // in metres and in map units instead.
    options.shadow = {rows[0], rows[1], rows[2], Vec4(texel, 1.f / Vec2(size), 0)};
    options.switches |= kShadowsSwitch;
}

void ShadowMap::Release() {
    kept.reset();
    live.reset();
    // An emptied subject makes the next Update with places see a difference; had it been kept, the
    // same places would compare equal and no layer would be made.
    subject = {};
    size = {};
    shaded.clear();
    valid = false;
}

}  // namespace korvane
