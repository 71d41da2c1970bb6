/*
 * Draws meshes, sky, sprites and quads with OpenGL. Each kind of painting begins a pass, whose
 * matrix, lighting, options and queue the private steps then read instead of taking them as
 * arguments. All mesh copies of a queue go into one buffer, solid before blended, and drawing
 * walks the batches in that same order with a running index. The blended half weaves sprite groups
 * between the meshes from far to near. Blending and the depth mask are set for a whole half, so a
 * step that changes the mask for one draw must put it back.
 */
#include "platform/render/gl/Painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/Time.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/gl/Context.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/Textures.h"

namespace korvane {
namespace {

/// The software rasteriser places triangles on this thread and fills them on the others, but only once flushed.
constexpr int kTrianglesPerFlush = 8000;

void SetUniform(GLint location, std::span<const Vec4> values) {
    // A shader variant that lacks the uniform has location -1, and an empty span has no first
    // element to point at.
    if (location >= 0 && !values.empty()) glUniform4fv(location, std::ssize(values), &values[0].x);
}

Mat4 Oriented(const Mat4& viewProjection, const TargetView& target) {
    // Scaling y by -1 after the projection turns the picture over for targets whose first row is
    // the top one.
    return target.topFirst ? Compose(kZero, kNoRotation, {1, -1, 1}) * viewProjection : viewProjection;
}

void SetBlending(bool on) {
    SetCapability(GL_BLEND, on);
    // Colours come already multiplied by their alpha. Over 0.3, a source of 0.5 gives 0.65 at
    // alpha 0.5, and 0.8 at alpha 0, which is how additive materials share this one blend
    // function.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(!on);
}

/// Whether lighting its corners will do.
bool IsRough(const MeshState& state, const PassOptions* options) {
    const MaterialData& material = *state.material;
    return options && material.shading == Shading::Lit && !state.IsBlended() && !state.lamps &&
           (state.distant || material.blending == Blending::Cutout);
}

/// Whether any of the lamps shines in a cone rather than all round.
bool HasSpots(const Lighting& lighting, Lighting::LampSet set) {
    // Clearing the lowest set bit steps from lamp to lamp: a set of binary 1010 visits lamps 1 and
    // 3.
    for (; set != 0; set &= set - 1) {
        if (lighting.Lamps()[std::countr_zero(set)].coneAxis != kZero) return true;
    }
    return false;
}

unsigned SwitchesFor(const MeshState& state, const Lighting* lighting, const PassOptions* options) {
    const MaterialData& material = *state.material;
    unsigned switches = state.firstBoneRow >= 0 ? kFigureSwitch : 0u;
    const bool cutout = state.picture && material.blending == Blending::Cutout;
    // A cutout needs its picture even in a depth-only pass, as the holes must leave no depth.
    if (cutout) switches |= kPictureSwitch | kCutoutSwitch;
    // A pass without options has no lighting either, so this return must come before anything
    // reads them.
    if (!options) return switches | kDepthOnlySwitch;
    if (state.picture) switches |= kPictureSwitch;
    // The rough shader takes only the shadows switch from the options, which keeps its variants
    // few. Lamps need no thought here, since a mesh that they reach is never rough.
    if (IsRough(state, options)) return switches | (options->switches & kShadowsSwitch);
    if (material.shading == Shading::Unlit) return switches | kUnlitSwitch;
    if (material.shading == Shading::Water) switches |= kWaterSwitch;
    if (state.lamps) switches |= kLampsSwitch | (HasSpots(*lighting, state.lamps) ? kConesSwitch : 0u);
    // A material that reflects nothing drops the probe switch, and so shares the variant of passes
    // without a probe.
    return switches | (options->switches & ~(material.reflection > 0 ? 0u : kProbeSwitch));
}

std::array<Vec4, 4> MaterialUniforms(const MeshState& state, bool shows) {
    // `shows` becomes a factor of 1 or 0 on the colour's alpha.
    const MaterialData& material = *state.material;
    // Blended, a colour of no alpha adds nothing; solid, it is drawn over again at the same depth.
    return {material.color.ToVec4() * Vec4(1, 1, 1, shows),
            Vec4(material.tiling, material.scroll * Time::Now() + state.pictureOffset),
            Vec4(material.glow, material.reflection, material.translucency, material.fogged),
            Vec4(material.blending != Blending::Additive, material.projected, state.IsBlended(), 0)};
}

void SetLamps(const Program& program, const Lighting& lighting, Lighting::LampSet set) {
    const Vec3 eye = lighting.Uniforms()[0];
    // Three rows for each lamp; the set must not hold more than kLampsPerDraw lamps, or the array
    // overflows.
    std::array<Vec4, Lighting::kLampsPerDraw * 3> rows;
    size_t filled = 0;
    for (; set != 0; set &= set - 1) {
        const LampLight& lamp = lighting.Lamps()[std::countr_zero(set)];
        // Positions are relative to the eye, like everything that is drawn. The inverse square of
        // the range spares the shader a division: a range of 10 gives 0.01.
        rows[filled++] = Vec4(lamp.position - eye, 1 / (lamp.range * lamp.range));
        rows[filled++] = Vec4(lamp.light, lamp.coneOffset);
        rows[filled++] = Vec4(lamp.coneAxis, 0);
    }
    SetUniform(program.lamps, std::span(rows).first(filled));
    glUniform1i(program.lampCount, filled / 3);
}

/// Sorts the groups far to near, and returns their vertices in that order, so that like neighbours can be joined.
std::vector<SpriteVertex> SortSprites(DrawList& list) {
    std::erase_if(list.spriteGroups, [](const SpriteGroup& group) { return group.vertexCount == 0; });
    // Stable, so groups at the same distance keep the order in which they were added.
    std::ranges::stable_sort(list.spriteGroups, std::greater(), &SpriteGroup::distance);
    std::vector<SpriteVertex> sorted;
    sorted.reserve(list.spriteVertices.size());
    for (SpriteGroup& group : list.spriteGroups) {
        // The exchange hands back where the group's vertices were while storing where they go. If
        // a near group has vertices 0 to 5 and a far one 6 to 17, the far group moves to 0 and the
        // near one to 12.
        const auto first = list.spriteVertices.begin() + std::exchange(group.firstVertex, sorted.size());
        sorted.insert(sorted.end(), first, first + group.vertexCount);
    }
    return sorted;
}

bool LookAlike(const SpriteGroup& a, const SpriteGroup& b) {
    return a.picture == b.picture && a.brightness == b.brightness && a.throughWalls == b.throughWalls;
}

}  // namespace

Painter& Painter::Get() {
    // The context must exist before the constructor runs, because the members ask OpenGL for their
    // names.
    GlContext::Require();
    // Never destroyed, so no glDelete call is made while the process exits.
    static Painter* const painter = new Painter;
    return *painter;
}

Painter::Painter() {
    // Recorded once: the layout refers to the buffer by name, and SendSprites only replaces that
    // buffer's contents.
    glBindVertexArray(spriteLayout);
    glBindBuffer(GL_ARRAY_BUFFER, sprites);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
    SetAttribute(1, 2, GL_FLOAT, false, sizeof(SpriteVertex), offsetof(SpriteVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(SpriteVertex), offsetof(SpriteVertex, color));
    // Equal depth must pass, because faded meshes and rehearsed ones are drawn twice in the same
    // place.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Painter::Clear(const TargetView& target, std::optional<Color> color) {
    target.Bind();
    // glClear obeys the depth mask, which the blended half of an earlier paint leaves closed.
    glDepthMask(GL_TRUE);
    // Multiplied by alpha, to agree with the blend function. Without a colour, the picture stays
    // and only the depth is cleared.
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::Begin(const Pass& next) {
    // The pass keeps pointers to the caller's lighting, options and queue, so it is good only
    // until the public call returns.
    pass = next;
    ++passStamp;
}

Program& Painter::Use(std::string_view shader, unsigned switches) {
    Program& program = programs.Use(shader, switches);
    // Uniforms stay with their program, so they are sent on its first use in a pass. In pass 7, a
    // program last stamped 6 gets them and is stamped 7; its next use returns here.
    if (std::exchange(program.viewStamp, passStamp) == passStamp) return program;
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &pass.viewProjection[0][0]);
    if (pass.lighting) SetUniform(program.view, pass.lighting->Uniforms());
    if (pass.options) SetUniform(program.shadow, pass.options->shadow);
    return program;
}

void Painter::Paint(const TargetView& target, DrawList& list, const Lighting& lighting, const PassOptions& options) {
    PaintSolid(target, list, lighting, options);
    PaintTranslucent(target, list, lighting, options);
}

void Painter::PaintSolid(const TargetView& target, DrawList& list, const Lighting& lighting,
                         const PassOptions& options) {
    if (!std::exchange(hasPatterns, true)) LoadPatterns(patterns);
    target.Bind();
    Begin({Oriented(list.Viewpoint().ViewProjection(), target), &lighting, &options, &list.meshes});
    // Sorting must come before sending, since a copy's place in the buffer follows from the order
    // of the batches. PaintTranslucent relies on this order too and does not sort again.
    list.meshes.Sort();
    SendInstances(list.meshes);
    PaintSolids();
}

void Painter::PaintTranslucent(const TargetView& target, DrawList& list, const Lighting& lighting,
                               const PassOptions& options) {
    target.Bind();
    Begin({Oriented(list.Viewpoint().ViewProjection(), target), &lighting, &options, &list.meshes});
    SendInstances(list.meshes);  // another list may have been painted since its solid half
    // Blended copies lie behind the solid ones in the buffer: after solid batches of 3 and 5
    // copies, they start at 8.
    size_t solidCopies = 0;
    for (const MeshBatch& batch : list.meshes.solid) solidCopies += batch.copies.size();
    // After the solids, whose depth hides it, and before whatever must blend over it.
    if (list.Viewpoint().showsSky) PaintSky(list.Viewpoint(), target.topFirst);
    PaintBlended(list, solidCopies);
}

void Painter::RehearseFading(const TargetView& target, const DrawList& list, const Lighting& lighting,
                             const PassOptions& options) {
    View view = list.Viewpoint();
    view.showsSky = false;
    DrawList unseen(view, lighting, nullptr);
    // The sampled state still points at its first bone row by index, so the rows must come along.
    unseen.meshes.boneRows = list.meshes.boneRows;
    for (const bool figure : {false, true}) {
        // One plain prop and one plain figure, each without a picture; a kind that the list does
        // not hold is skipped.
        const auto sample = std::ranges::find_if(list.meshes.solid, [figure](const MeshBatch& batch) {
            return (batch.state.firstBoneRow >= 0) == figure && !batch.state.picture;
        });
        if (sample == list.meshes.solid.end()) continue;
        MeshState state = sample->state;
        InstanceData instance = sample->copies.front().data;
        state.faded = true;
        // With no alpha, the fading copy leaves the colours alone.
        instance.tint.a = 0;
        // Once without lamps and once with the first lamp, bit 0, as these ask for different
        // shaders.
        for (const Lighting::LampSet lamps : {0u, 1u}) {
            state.lamps = lamps;
            unseen.meshes.Add(state, instance, 0);
        }
    }
    // The rehearsal's draws are taken out of the counts again.
    const DrawCounts before = counts;
    Paint(target, unseen, lighting, options);
    counts = before;
}

void Painter::PaintDepth(MeshQueue& queue, const Mat4& viewProjection) {
    // Having no lighting and no options is what makes SwitchesFor pick the depth-only variants.
    Begin({viewProjection, nullptr, nullptr, &queue});
    SendInstances(queue);
    PaintSolids();
}

void Painter::SendInstances(const MeshQueue& queue) {
    std::vector<InstanceData> data;
    // This order is a contract with PaintSolids and PaintBlended, whose running index counts
    // copies in the same way.
    for (const auto* batches : {&queue.solid, &queue.blended}) {
        for (const MeshBatch& batch : *batches) {
            for (const MeshBatch::Copy& copy : batch.copies) data.push_back(copy.data);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    glBufferData(GL_ARRAY_BUFFER, std::span(data).size_bytes(), data.data(), GL_STREAM_DRAW);
}

void Painter::SendSprites(std::span<const SpriteVertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, sprites);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
}

size_t Painter::PaintSolids() {
    SetBlending(false);
    size_t firstInstance = 0;
    int flushedAt = counts.triangles;
    for (const MeshBatch& batch : pass.queue->solid) {
        PaintBatch(batch, firstInstance);
        firstInstance += batch.copies.size();
        // Batches of 3000, 4000 and 2000 triangles flush after the third, at 9000, and the count
        // starts over. A graphics card is never flushed here.
        if (!GlContext::IsSoftware() || counts.triangles - flushedAt < kTrianglesPerFlush) continue;
        glFlush();
        flushedAt = counts.triangles;
    }
    return firstInstance;
}

void Painter::PaintBlended(DrawList& list, size_t firstInstance) {
    SetBlending(true);
    SendSprites(SortSprites(list));
    auto next = list.spriteGroups.begin();
    const auto paintSpritesBeyond = [&](float distance) {
        // Sprites as far away as the mesh count as beyond it and go first. This works only if the
        // blended batches themselves run from far to near.
        const auto due = [&] { return next != list.spriteGroups.end() && next->distance >= distance; };
        while (due()) {
            SpriteGroup joined = *next++;
            // SortSprites left neighbours end to end, so adding the counts is enough to draw them
            // in one call. Only groups that are due can join, so none slips past a mesh that
            // belongs between them.
            for (; due() && LookAlike(joined, *next); ++next) joined.vertexCount += next->vertexCount;
            PaintSprites(joined);
        }
    };
    for (const MeshBatch& batch : list.meshes.blended) {
        paintSpritesBeyond(batch.distance);
        if (batch.state.faded) {  // depth first, so that it does not show its own far side
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glDepthMask(GL_TRUE);
            PaintBatch(batch, firstInstance);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // Closed again, as blended drawing expects; the second draw then passes only where it
            // matches the nearest surface.
            glDepthMask(GL_FALSE);
        }
        // Moving on by one relies on each blended batch holding a single copy.
        PaintBatch(batch, firstInstance++);
    }
    // Whatever lies nearer than the last mesh, or everything if there was none.
    paintSpritesBeyond(-kInfinity);
}

void Painter::PaintBatch(const MeshBatch& batch, size_t firstInstance) {
    const unsigned switches = SwitchesFor(batch.state, pass.lighting, pass.options);
    if (pass.options && pass.options->rehearsal && (switches & kLampsSwitch)) {
        const DrawCounts before = counts;
        // Flipping the cones switch draws the batch in the variant for the other kind of lamp,
        // which gets it compiled. It goes first and unseen, so the proper draw lands on top.
        PaintAs(batch, switches ^ kConesSwitch, false, firstInstance);
        counts = before;
    }
    PaintAs(batch, switches, true, firstInstance);
}

void Painter::PaintAs(const MeshBatch& batch, unsigned switches, bool shows, size_t firstInstance) {
    const MeshState& state = batch.state;
    const Program& program = Use(IsRough(state, pass.options) ? "rough" : "mesh", switches);
    // Only variants that use lamps have this location, and those are chosen only in passes with
    // lighting.
    if (program.lamps >= 0) SetLamps(program, *pass.lighting, state.lamps);
    Place(batch, program, shows, firstInstance);
}

void Painter::Place(const MeshBatch& batch, const Program& program, bool shows, size_t firstInstance) {
    const MeshState& state = batch.state;
    SetUniform(program.material, MaterialUniforms(state, shows));
    if (state.firstBoneRow >= 0) {
        // Three rows for each bone: a mesh of 20 bones takes 60 rows from its first one.
        SetUniform(program.bones,
                   std::span(pass.queue->boneRows).subspan(state.firstBoneRow, state.mesh->bones.size() * 3));
    }
    if (state.picture) BindPicture(*state.picture);
    GLboolean writing = GL_FALSE;
    if (TestDepth(state.material->throughWalls)) {  // and like a test that is off, it leaves the depth as it is
        // The mask may be open or closed, depending on the half being painted, so it is noted and
        // reopened only if it was open.
        glGetBooleanv(GL_DEPTH_WRITEMASK, &writing);
        glDepthMask(GL_FALSE);
    }
    // In depth-only passes, fixed meshes are drawn from both sides, whatever their material says.
    SetCapability(GL_CULL_FACE, !state.material->twoSided && (pass.options || !state.mesh->fixed));
    // Mirroring reverses the winding of the triangles, so the faces to drop are then the front
    // ones.
    glCullFace(state.mirrored ? GL_FRONT : GL_BACK);
    state.mesh->gpu.Obtain<GpuMesh>(*state.mesh).Bind(instances, firstInstance);
    // The offset is in bytes: a part that starts at index 300 begins at 1200.
    glDrawElementsInstanced(GL_TRIANGLES, state.part->indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(state.part->firstIndex * sizeof(uint32_t)),
                            batch.copies.size());
    if (writing) glDepthMask(GL_TRUE);
    ++counts.drawCalls;
    counts.triangles += state.part->indexCount / 3 * batch.copies.size();
}

bool Painter::TestDepth(bool throughWalls) {
    const Vec2 range = pass.options ? pass.options->depthRange : Vec2(0, 1);
    // Through walls, all of it lies at the front of the pass's share: only what a nearer pass drew hides it.
    const bool behindNearer = throughWalls && range.x > 0;
    SetCapability(GL_DEPTH_TEST, !throughWalls || behindNearer);
    // With a range from 0.1 to 1, everything drawn through walls lands at exactly 0.1. It passes
    // against this pass's own depths, which are no less, and fails against a nearer pass's, which
    // are below 0.1. With a range from 0, the test is simply off.
    glDepthRangef(range.x, throughWalls ? range.x : range.y);
    return behindNearer;
}

void Painter::PaintSky(const View& view, bool topFirst) {
    const SkyLook& sky = pass.lighting->Sky();
    const Atmosphere& air = pass.lighting->Air();
    const Program& program = Use("sky", (pass.options->switches & kFineSwitch) | (sky.moon ? kNightSwitch : 0u));
    // Dividing by the projection's scales gives the view's half width and half height one unit
    // ahead. The sky takes no view matrix from here, so a target with its top row first needs its
    // up axis turned over separately.
    const Vec4 lens[] = {Vec4(view.rotation * kRight / view.projection[0][0], 0),
                         Vec4(view.rotation * kUp / view.projection[1][1] * (topFirst ? -1.f : 1.f), 0),
                         Vec4(view.rotation * kForward, 0)};
    const Vec4 look[] = {Vec4(sky.cloudLight.ToVec3(), sky.clouds), Vec4(sky.cloudShade.ToVec3(), sky.stars),
                         air.sunColor.ToVec4() * std::min(air.sunIntensity, 1.f)};
    SetUniform(program.lens, lens);
    SetUniform(program.sky, look);
    TestDepth(false);
    // The sky leaves no depth, so what is blended afterwards is tested against the solids alone.
    glDepthMask(GL_FALSE);
    PaintScreenTriangle();
}

void Painter::PaintScreenTriangle() {
    glDisable(GL_CULL_FACE);
    // An empty layout keeps the shader from reading the buffers of whatever was drawn before.
    glBindVertexArray(noLayout);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++counts.drawCalls;
    ++counts.triangles;
}

void Painter::PaintSprites(const SpriteGroup& group) {
    const Program& program = Use("sprite", group.picture ? kPictureSwitch : 0u);
    glUniform4f(program.material, group.brightness, group.brightness, group.brightness, 1);
    if (group.picture) BindPicture(*group.picture);
    TestDepth(group.throughWalls);
    // Sprites show from both sides; the next mesh sets culling for itself.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(spriteLayout);
    glDrawArrays(GL_TRIANGLES, group.firstVertex, group.vertexCount);
    ++counts.drawCalls;
    counts.triangles += group.vertexCount / 3;
}

void Painter::PaintQuads(const TargetView& target, const QuadBatch& quads) {
    target.Bind();
    // Bottom and top are swapped, so y counts pixels downwards from the top edge.
    Begin({Oriented(glm::ortho<float>(0, target.width, target.height, 0), target)});
    SetBlending(true);
    SendSprites(quads.Vertices());
    // Runs are drawn in the order given, later ones over earlier ones. As they count as through
    // walls in a pass without options, TestDepth turns the test off.
    for (const QuadBatch::Run& run : quads.Runs())
        PaintSprites({run.picture, 0, 1, true, run.firstVertex, run.vertexCount});
}

void Painter::PaintGoggles(const TargetView& target, const PictureData& drawn) {
    target.Bind();
    Begin({});
    // The view uniform carries the time here. Use does not overwrite it, because this pass has no
    // lighting.
    glUniform4f(Use("goggles", 0).view, 0, 0, 0, Time::Now());
    BindPicture(drawn);
    glDisable(GL_DEPTH_TEST);
    // This opens the depth mask, but with the test off no depth is written.
    SetBlending(false);
    PaintScreenTriangle();
}

}  // namespace korvane
