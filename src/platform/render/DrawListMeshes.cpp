/*
 * Decides which meshes a view draws, in what detail, and which cast shadows. `AddMesh` sends a
 * chunk with a single copy to `AddChunk` and scattered copies to `AddInstances`, while figures go
 * to `AddChunk` with their bones. Both look up a level by distance, cull, and queue one state for
 * each part. Fixed meshes are only noted in `places` for their shadows, which `QueuePlaceCasters`
 * queues separately.
 */
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"

namespace korvane {
namespace {

constexpr float kGrainDistance = 35;      // metres, at full detail
constexpr float kShadowLength = 4;        // how far outside the view a thing may stand and still shade it
constexpr float kShadowCoarseness = 4;    // a shadow has the detail of something this many times as far away
constexpr float kShrinkingShare = 0.15f;  // scattered things sink away over this last share of their distance

const MeshLevel* LevelAt(const MeshChunk& chunk, float distance) {
    // Levels must run from near to far. With limits 20, 60 and 150, a distance of 45 takes the
    // second and 200 none, so the thing is not drawn.
    const auto level = std::ranges::find_if(chunk.levels, [&](const MeshLevel& l) { return distance <= l.distance; });
    return level == chunk.levels.end() ? nullptr : &*level;
}

std::array<Vec4, 3> RowsOf(const Mat4& toWorld, Vec3 eye) {
    // The matrix is stored by columns, so each row is picked across them; the constant last row is
    // left out. Subtracting the eye keeps numbers small near the viewer.
    const auto row = [&](int i) { return Vec4(toWorld[0][i], toWorld[1][i], toWorld[2][i], toWorld[3][i] - eye[i]); };
    return {row(0), row(1), row(2)};
}

int AddBoneRows(MeshQueue& queue, std::span<const Mat4> skin, Vec3 eye) {
    // Minus one stands for no bones. Otherwise each bone takes three rows: with a first row of
    // 120, bone 5 begins at 135.
    if (skin.empty()) return -1;
    const int first = std::ssize(queue.boneRows);
    for (const Mat4& bone : skin) std::ranges::copy(RowsOf(bone, eye), std::back_inserter(queue.boneRows));
    return first;
}

MeshState StateOf(const MeshRenderer& renderer, const MeshPart& part) {
    // Static, since the state keeps a pointer to it.
    static const MaterialData ordinary;
    const Material& material = renderer.MaterialAt(part.material);
    const Picture& picture = renderer.picture || !material ? renderer.picture : MaterialPicture(material);
    const Vec3 scale = renderer.Object().Scale();
    MeshState state{&*renderer.mesh, &part, material ? &*material : &ordinary, picture ? &*picture : nullptr,
                    renderer.pictureOffset};
    state.faded = renderer.tint.a < 1 && !state.IsBlended();
    // An odd number of negative scales turns the triangles' winding round: (-1, 1, 1) does, (-1,
    // -1, 1) does not.
    state.mirrored = scale.x * scale.y * scale.z < 0;
    return state;
}

void QueueCaster(const MeshRenderer& renderer, const MeshLevel& level, const InstanceData& instance, int firstBoneRow,
                 MeshQueue& queue) {
    for (const MeshPart& part : level.parts) {
        MeshState state = StateOf(renderer, part);
        // A fading thing casts a whole shadow for as long as it casts one.
        state.faded = false;
        state.firstBoneRow = firstBoneRow;
        if (!state.IsBlended() && state.material->shading == Shading::Lit) queue.Add(state, instance, 0);
    }
}

}  // namespace

void DrawList::AddMesh(const MeshRenderer& renderer) {
    const MeshData& mesh = *renderer.mesh;
    const Mat4 toWorld = renderer.Object().Matrix();
    // Noted before any culling, as a place out of view may still shade what is in it.
    if (mesh.fixed && renderer.castsShadow) places.push_back(&renderer);
    for (const MeshChunk& chunk : mesh.chunks) {
        if (chunk.levels.empty() || chunk.bounds.IsEmpty()) continue;
        if (chunk.instances.empty()) {
            AddChunk(renderer, chunk, toWorld, chunk.bounds.Transformed(toWorld));
        } else {
            AddInstances(renderer, chunk, toWorld);
        }
    }
}

void DrawList::AddFigure(const MeshRenderer& renderer, std::span<const Mat4> skin, const Bounds& bounds) {
    for (const MeshChunk& chunk : renderer.mesh->chunks) {
        // The bones already lead into the world, hence the identity matrix.
        if (!chunk.levels.empty()) AddChunk(renderer, chunk, Mat4(1), bounds, skin);
    }
}

void DrawList::AddChunk(const MeshRenderer& renderer, const MeshChunk& chunk, const Mat4& toWorld, const Bounds& bounds,
                        std::span<const Mat4> skin) {
    // Distance to the nearest point of the box, zero when the eye is inside.
    const float nearest = Distance(glm::clamp(view.eye, bounds.min, bounds.max), view.eye);
    const bool place = renderer.mesh->fixed;
    // Dividing by the detail makes things count as farther: at 0.5, 30 metres looks up the level
    // for 60. A place nearer than `nearestPatch` gets the level for that distance.
    const MeshLevel* level = LevelAt(chunk, (place ? std::max(nearest, view.nearestPatch) : nearest) / view.detail);
    if (!level) return;
    const InstanceData instance{RowsOf(toWorld, view.eye), renderer.tint.ToVec4(), kOpenAndUnlit};

    const bool casts = renderer.castsShadow && chunk.castsShadow && !place && renderer.tint.a > 0.5f;
    // This must precede the visibility test below, since a thing just outside the view can throw
    // its shadow into it.
    if (casts && nearest < casterReach && view.Sees(Bounds{bounds.min - kShadowLength, bounds.max + kShadowLength})) {
        // At 6 metres and full detail this looks up (6 + 4) x 4 = 40 metres. Past the last level
        // the coarsest one serves, so the shadow stays while the thing is drawn.
        const MeshLevel* coarse = LevelAt(chunk, (nearest + kShadowLength) * kShadowCoarseness / view.detail);
        QueueCaster(renderer, coarse ? *coarse : chunk.levels.back(), instance, AddBoneRows(casters, skin, view.eye),
                    casters);
        casterBounds.push_back(bounds);
    }

    if (!view.Sees(bounds)) return;
    // Row numbers hold within one queue only, so the bones are added again here.
    const int firstBoneRow = AddBoneRows(meshes, skin, view.eye);
    const uint32_t lamps = lighting.LampsOn(bounds, place);
    for (const MeshPart& part : level->parts) {
        MeshState state = StateOf(renderer, part);
        state.lamps = lamps;
        state.firstBoneRow = firstBoneRow;
        state.distant = nearest > kGrainDistance * view.detail && !view.IsOrthographic();
        meshes.Add(state, instance, Distance(bounds.Centre(), view.eye));
    }
}

void DrawList::AddInstances(const MeshRenderer& renderer, const MeshChunk& chunk, const Mat4& toWorld) {
    const Vec3 scale = glm::abs(renderer.Object().Scale());
    const float largest = std::max({scale.x, scale.y, scale.z});
    // The bounds are those of one copy, not of the whole spread. Taking the largest scale keeps
    // the sphere from being too small.
    const float radius = Length(chunk.bounds.Size()) / 2 * largest;
    const float last = chunk.levels.back().distance * view.detail;
    const Vec3 localEye = renderer.Object().PointToLocal(view.eye);
    for (const MeshInstance& copy : chunk.instances) {
        // Measured in local space, so that far copies drop out before any matrix work. Uneven
        // scales make it an overestimate.
        const float distance = Distance(copy.position, localEye) * largest;
        if (distance >= last) continue;
        const Vec3 centre = toWorld * Vec4(copy.position + copy.rotation * (chunk.bounds.Centre() * copy.scale), 1);
        const Sphere sphere{centre, radius * std::max({copy.scale.x, copy.scale.y, copy.scale.z})};
        const MeshLevel* level = view.Sees(sphere) ? LevelAt(chunk, distance / view.detail) : nullptr;
        if (!level) continue;

        // With a last distance of 100, a copy is whole up to 85, half size at 92.5 and gone at
        // 100. The check above keeps the size above zero.
        const float size = std::min((1 - distance / last) / kShrinkingShare, 1.f);
        const InstanceData instance{
            RowsOf(toWorld * Compose(copy.position, copy.rotation, copy.scale * size), view.eye),
            (renderer.tint * Unpack(copy.tint)).ToVec4(), copy.light};
        const uint32_t lamps = lighting.LampsOn({centre - sphere.radius, centre + sphere.radius}, renderer.mesh->fixed);
        for (const MeshPart& part : level->parts) {
            MeshState state = StateOf(renderer, part);
            state.lamps = lamps;
            state.distant = distance > kGrainDistance * view.detail;
            meshes.Add(state, instance, distance);
        }
    }
}

void QueuePlaceCasters(const MeshRenderer& place, Vec3 eye, MeshQueue& queue) {
    const Mat4 toWorld = place.Object().Matrix();
    for (const MeshChunk& chunk : place.mesh->chunks) {
        if (!chunk.castsShadow || chunk.levels.empty()) continue;
        // A single copy casts in full detail, scattered ones at the middle level: index 2 of four,
        // 0 of one.
        const MeshLevel& level = chunk.levels[chunk.instances.empty() ? 0 : chunk.levels.size() / 2];
        const auto add = [&](const Mat4& matrix) {
            QueueCaster(place, level, {RowsOf(matrix, eye), Vec4(1), kOpenAndUnlit}, -1, queue);
        };
        if (chunk.instances.empty()) add(toWorld);
        for (const MeshInstance& copy : chunk.instances)
            add(toWorld * Compose(copy.position, copy.rotation, copy.scale));
    }
}

}  // namespace korvane
