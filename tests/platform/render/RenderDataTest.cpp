#include "platform/render/Camera.h"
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

TEST(PictureFile, KeepsPixelsAndSlicesAndRefusesJunk) {
    PictureData picture(3, 2, {10, 20, 30, 40});
    picture.Edit()[4] = {1, 2, 3, 255};
    picture.border = {1, 0, 1, 0};
    const PictureData loaded = PictureData::Load(picture.Save());
    EXPECT_TRUE(std::ranges::equal(loaded.Pixels(), picture.Pixels()));
    EXPECT_EQ(loaded.border, picture.border);
    EXPECT_THROW(PictureData::Decode("<html>404</html>"), Fault);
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
