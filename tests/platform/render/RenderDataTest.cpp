#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Patterns.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/TestMeshes.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

float AreaOf(const QuadBatch& batch) {
    float area = 0;
    const auto& at = batch.Vertices();
    for (size_t i = 0; i < at.size(); i += 3) {
        area += Length(Cross(at[i + 1].position - at[i].position, at[i + 2].position - at[i].position)) / 2;
    }
    return area;
}

TEST(QuadBatch, NestedClipsCutShapesAndTheirPictures) {
    const struct {
        Rect inner;
        float area;
    } cases[] = {{{-50, -50, 300, 300}, 5000}, {{25, 50, 100, 100}, 1250}, {{60, 0, 10, 10}, 0}, {{50, 0, 10, 10}, 0}};
    for (const auto& c : cases) {
        QuadBatch batch;
        batch.PushClip({0, 0, 50, 200});
        batch.PushClip(c.inner);
        batch.Add({0, 0, 100, 100}, kWhite);
        EXPECT_NEAR(AreaOf(batch), c.area, 0.01f);
        for (const SpriteVertex& vertex : batch.Vertices())
            EXPECT_LT(Distance(vertex.uv * 100.f, Vec2(vertex.position)), 0.01f);

        batch.PopClip();
        batch.PopClip();
        batch.Add({0, 0, 100, 100}, kWhite);
        EXPECT_NEAR(AreaOf(batch), c.area + 10000, 0.01f);
        EXPECT_EQ(batch.Runs().size(), 1u);
    }
}

TEST(MeshFile, KeepsEverythingAndRefusesDamage) {
    MeshData mesh = SquareMesh(2);
    mesh.materials = {Material("water")};
    mesh.bones = {{"Hips", Compose(kUp, kNoRotation)}};
    mesh.chunks[0].instances = {{.position = {10, 0, 0}}};
    mesh.fixed = true;
    mesh.ComputeBounds();
    const std::string file = mesh.Save();
    const MeshData loaded = MeshData::Load(file);
    EXPECT_EQ(loaded.Save(), file);
    EXPECT_EQ(loaded.bounds.max, Vec3(11, 0, 1));

    for (size_t length = 0; length < file.size(); length += 7)
        EXPECT_THROW(MeshData::Load(file.substr(0, length)), Fault);
    const std::function<void(MeshData&)> damages[] = {
        [](MeshData& m) { m.indices[0] = 4; },
        [](MeshData& m) { m.chunks[0].levels[0].parts[0].firstIndex = ~0u; },
        [](MeshData& m) { m.vertices[0].bone = 1; },
        [](MeshData& m) { m.vertices[0].surface = 200; },
    };
    for (const auto& damage : damages) {
        MeshData damaged = mesh;
        damage(damaged);
        EXPECT_THROW(MeshData::Load(damaged.Save()), Fault);
    }
}

TEST(MeshFile, KeepsAPlaceWithinATenthOfAMillimetreAndNeighboursTogether) {
    // A ragged terrain 800 m across, its corners shared by the triangles that meet there.
    MeshData mesh;
    RandomStream random(7);
    constexpr int kSide = 60;
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            mesh.vertices.push_back({.position = {x * 13.37f - 400, random.Range(-3.f, 40.f), z * 13.37f - 400},
                                     .normal = Normalized(Vec3(random.Range(-1.f, 1.f), 1, random.Range(-1.f, 1.f))),
                                     .uv = {random.Range(0.f, 4.f), 0},
                                     .color = {static_cast<uint8_t>(x), static_cast<uint8_t>(z), 7, 255},
                                     .light = {3, 1, 4, static_cast<uint8_t>(x + z)},
                                     .surface = static_cast<uint8_t>((x + z) % kSurfaceKinds),
                                     .sway = static_cast<uint8_t>(z)});
        }
    }
    mesh.vertices.push_back(mesh.vertices[kSide + 1]);  // a corner repeated, as a seam between patches has them
    for (uint32_t z = 0; z + 1 < kSide; ++z) {
        for (uint32_t x = 0; x + 1 < kSide; ++x) {
            const uint32_t corner = z * kSide + x;
            for (const uint32_t at :
                 {corner, corner + kSide, corner + 1, corner + 1, corner + kSide, corner + kSide + 1})
                mesh.indices.push_back(at);
        }
    }
    mesh.indices.back() = static_cast<uint32_t>(mesh.vertices.size() - 1);
    mesh.chunks.emplace_back().levels.emplace_back().parts = {{0, 0, static_cast<uint32_t>(mesh.indices.size())}};
    mesh.ComputeBounds();

    const std::string file = mesh.Save();
    EXPECT_LT(file.size(), mesh.vertices.size() * sizeof(MeshVertex) / 3);
    const MeshData loaded = MeshData::Load(file);
    ASSERT_EQ(loaded.vertices.size(), mesh.vertices.size());
    EXPECT_EQ(loaded.indices, mesh.indices);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex &was = mesh.vertices[i], &is = loaded.vertices[i];
        const Vec3 shift = glm::abs(is.position - was.position);
        ASSERT_LT(std::max({shift.x, shift.y, shift.z}), 1e-4f) << i;
        ASSERT_LT(glm::length(is.normal - was.normal), 1e-4f) << i;
        ASSERT_EQ(is.uv, was.uv);
        ASSERT_EQ(std::memcmp(&is.color, &was.color, sizeof(MeshVertex) - offsetof(MeshVertex, color)), 0) << i;
    }
    EXPECT_EQ(loaded.vertices.back().position, loaded.vertices[kSide + 1].position);
    EXPECT_EQ(MeshData::Load(loaded.Save()).vertices[5].position, loaded.vertices[5].position);
    EXPECT_THROW(MeshData::Load("not a mesh at all"), Fault);
}

TEST(PictureFile, KeepsPixelsAndSlicesAndRefusesJunk) {
    PictureData picture(3, 2, {10, 20, 30, 40});
    picture.Edit()[4] = {1, 2, 3, 255};
    picture.border = {1, 0, 1, 0};
    const PictureData loaded = PictureData::Load(picture.Save());
    EXPECT_TRUE(std::ranges::equal(loaded.Pixels(), picture.Pixels()));
    EXPECT_EQ(loaded.border, picture.border);
    EXPECT_THROW(PictureData::Decode("<html>404</html>"), Fault);
}

TEST(PictureFile, UnpacksAgainAfterLettingItsPixelsGoAndKeepsAnEdit) {
    PictureData picture(3, 2, {10, 20, 30, 40});
    picture.Edit()[4] = {1, 2, 3, 255};
    const std::vector<PackedColor> drawn(picture.Pixels().begin(), picture.Pixels().end());

    PictureData loaded = PictureData::Load(picture.Save());
    loaded.Pixels();
    loaded.LetPixelsGo();
    EXPECT_TRUE(std::ranges::equal(loaded.Pixels(), drawn)) << "a baked picture comes back from its packed form";

    loaded.Edit()[0] = {9, 9, 9, 255};
    loaded.LetPixelsGo();
    ASSERT_EQ(loaded.Pixels().size(), drawn.size()) << "an edited picture has nothing to unpack again";
    EXPECT_EQ(loaded.Pixels()[0].r, 9);
    picture.LetPixelsGo();
    EXPECT_TRUE(std::ranges::equal(picture.Pixels(), drawn)) << "nor has one made in the game";
}

using Undrawn = EngineTest;

TEST_F(Undrawn, CameraRaysPassThroughWhatIsProjected) {
    Camera& camera = Make<Camera>();
    camera.Object().SetPose({3, 2, 1}, Euler(20, 70, 10));
    const Vec3 upperRight = camera.Object().PointToWorld({1, 1, 6});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 pixel = camera.WorldToScreen(upperRight);
        EXPECT_GT(pixel.x, 640);
        EXPECT_LT(pixel.y, 360);
        EXPECT_NEAR(pixel.z, 6, 0.001f);
        const ViewRay ray = camera.ScreenToRay(pixel);
        EXPECT_LT(Angle(ray.direction, upperRight - ray.origin), 0.05f);
    }
    EXPECT_LT(camera.WorldToScreen(camera.Object().PointToWorld(-kForward)).z, 0);
}

TEST_F(Undrawn, EmitterFlowsForItsDurationAndForgetsTheDead) {
    auto& emitter = Make<ParticleEmitter>();
    emitter.rate = 20;
    emitter.duration = 3;
    RunSeconds(2);
    EXPECT_NEAR(emitter.ParticleCount(), 20, 1);
    RunSeconds(2.1f);
    EXPECT_EQ(emitter.ParticleCount(), 0);

    emitter.minEmission = emitter.maxEmission = 7;
    emitter.Emit();
    EXPECT_EQ(emitter.ParticleCount(), 7);
    emitter.SetEnabled(false);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

}  // namespace
}  // namespace korvane
