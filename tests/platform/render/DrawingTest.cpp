#include "platform/core/Random.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/render/Lamp.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/Screen.h"
#include "platform/render/TestMeshes.h"
#include "platform/render/effects/Decal.h"
#include "platform/render/effects/Line.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace korvane {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Shows, color, "") { return Distance(arg, color.ToVec3()) < 0.06f; }

/// Looks straight down on the origin from 10 m.
class Drawing : public EngineTest {
protected:
    Drawing() {
        setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
        Screen::SetSize(128, 96);
        camera.Object().SetPose({0, 10, 0}, Euler(90, 0, 0));
        camera.clearMode = ClearMode::Color;
        air.fog = false;
    }

    template <class T = MeshRenderer>
    T& Show(MeshData mesh, Vec3 at = kZero) {
        T& renderer = Make<T>();
        mesh.ComputeBounds();
        renderer.mesh = Mesh(std::make_shared<const MeshData>(std::move(mesh)));
        renderer.Object().SetPosition(at);
        return renderer;
    }
    MeshRenderer& ShowFlat(float side, Color color, Vec3 at = kZero) {
        MeshRenderer& renderer = Show(SquareMesh(side, color), at);
        renderer.material = Material("unlit");
        return renderer;
    }

    Vec3 PixelAt(Vec2 pixel) {
        const PictureData picture = Graphics::Capture();
        return Unpack(picture.Pixels()[FloorToInt(pixel.y) * picture.Width() + FloorToInt(pixel.x)]).ToVec3();
    }
    Vec3 Seen(Vec3 point = kZero) { return PixelAt(camera.WorldToScreen(point)); }
    DrawFigures FiguresOfFrames(int count) {
        Graphics::SetDrawing(true);
        Graphics::TakeFigures();
        RunFrames(count);
        return Graphics::TakeFigures();
    }

    Camera& camera = Make<Camera>();
    Atmosphere& air = Make<Atmosphere>();
};

TEST_F(Drawing, CamerasKeepToTheirLayersOrderAndClearMode) {
    ShowFlat(6, kRed, {0, 1, 0});
    ShowFlat(2, kGreen).Object().SetLayer(8);
    camera.layers = ~LayerMask{8};
    EXPECT_THAT(Seen(), Shows(kRed));

    Camera& weapon = camera.Object().Add<Camera>();
    weapon.layers = {8};
    weapon.clearMode = ClearMode::Depth;
    weapon.depth = 1;
    EXPECT_THAT(Seen(), Shows(kGreen)) << "a later camera draws over what is nearer";
    EXPECT_THAT(Seen({2, 0, 0}), Shows(kRed));

    weapon.clearMode = ClearMode::Color;
    weapon.background = kBlue;
    EXPECT_THAT(Seen({2, 0, 0}), Shows(kBlue));
    weapon.depth = -1;
    EXPECT_THAT(Seen(), Shows(kRed));

    weapon.clearMode = ClearMode::Depth;
    weapon.depth = 1;
    ShowFlat(1, kBlue, {0, -1, 0}).Object().SetLayer(9);
    Camera& sight = camera.Object().Add<Camera>();
    sight.layers = {9};
    sight.clearMode = ClearMode::Depth;
    sight.depth = 2;
    EXPECT_THAT(Seen(), Shows(kBlue)) << "the last camera over all, though what it sees lies furthest";
    EXPECT_THAT(Seen({0.8f, 0, 0}), Shows(kGreen));
    EXPECT_THAT(Seen({2, 0, 0}), Shows(kRed));
}

TEST_F(Drawing, ACamerasTargetShowsUprightInTheInterface) {
    ShowFlat(4, kRed, {-3, 0, 3});
    camera.targetSize = {32, 32};
    camera.background = kBlue;
    Graphics::OnOverlay().Connect(camera, [&](QuadBatch& quads) {
        quads.Add({0, 0, 64, 64}, kWhite, &camera.Target());
    });
    EXPECT_THAT(PixelAt({16, 16}), Shows(kRed));
    EXPECT_THAT(PixelAt({16, 48}), Shows(kBlue));
    EXPECT_THAT(PixelAt({100, 80}), Shows(kBlack));
}

TEST_F(Drawing, TintFogAndPicturesChangeTheColour) {
    MeshRenderer& square = ShowFlat(6, kWhite);
    square.tint = {1, 0, 0, 0.5f};
    EXPECT_THAT(Seen(), Shows(Color{0.5f, 0, 0}));

    square.tint = kWhite;
    auto halves = std::make_shared<PictureData>(16, 1, Pack(kRed));
    halves->repeats = true;
    std::ranges::fill(halves->Edit().last(8), Pack(kGreen));
    SetMaterialPicture(square.material, Picture(halves));
    EXPECT_THAT(Seen({-1.5f, 0, 0}), Shows(kRed));
    square.pictureOffset = {0.5f, 0};
    EXPECT_THAT(Seen({-1.5f, 0, 0}), Shows(kGreen));
    std::ranges::fill(halves->Edit(), Pack(kWhite));

    air.fog = true;
    air.fogColor = kBlue;
    air.haze = 0;
    air.fogStart = 5;
    air.fogEnd = 15;
    EXPECT_THAT(Seen(), Shows(Color{0.5f, 0.5f, 1}));
}

TEST_F(Drawing, ShadowsFallAwayFromTheSunAndFollowWhatMoves) {
    air.sunElevation = 45;
    air.sunBearing = 90;
    MeshData ground = SquareMesh(14, {0.5f, 0.5f, 0.5f});
    ground.fixed = true;
    Show(ground);
    MeshData roof = SquareMesh(1.5f);
    MeshRenderer& mover = Show(roof, {2, 3, -3});
    roof.fixed = true;
    MeshRenderer& building = Show(roof, {2, 3, 3});

    for (const Quality quality : {Quality::Low, Quality::High}) {
        Graphics::SetQuality(quality);
        const float sunlit = Seen({-4, 0, 0}).r;
        const auto shaded = [&](float z) { return Seen({-1, 0, z}).r < sunlit * 0.75f; };
        mover.Object().SetPosition({2, 3, -3});
        building.SetEnabled(true);
        EXPECT_TRUE(shaded(3) && shaded(-3) && !shaded(0));
        mover.Object().SetPosition({2, 3, 0});
        EXPECT_TRUE(shaded(3) && !shaded(-3) && shaded(0));
        building.SetEnabled(false);
        EXPECT_FALSE(shaded(3));
    }
}

TEST_F(Drawing, LampsLightWhatTheyReach) {
    air.sunIntensity = 0;
    air.ambientSky = air.ambientGround = kBlack;
    MeshData ground = SquareMesh(14);
    ground.fixed = true;
    Show(ground);
    Lamp& lamp = Make<Lamp>();
    lamp.Object().SetPose({0, 2, 0}, Euler(90, 0, 0));
    lamp.range = 5;
    EXPECT_GT(Seen({2, 0, 0}).r, 0.3f);
    EXPECT_THAT(Seen({5, 0, 0}), Shows(kBlack));

    lamp.spotAngle = 50;
    EXPECT_GT(Seen().r, 0.3f);
    EXPECT_THAT(Seen({2, 0, 0}), Shows(kBlack));

    lamp.baked = true;
    EXPECT_THAT(Seen(), Shows(kBlack)) << "the place has that light in its vertices";
    camera.nightVision = true;
    const Vec3 amplified = Seen();
    // The goggles' own lamp is lit at the vertices, and this square's corners lie 7 m and more from its middle.
    EXPECT_GT(amplified.g, 0.45f);
    EXPECT_LT(amplified.r, 0.35f);
}

// Goggles that only lifted the whole picture would flatten a moonlit slope into the same green as one turned away,
// and show a dark hollow as no more than black.
TEST_F(Drawing, GogglesKeepTheMoonsModellingAndFadeWithDistance) {
    air.sunIntensity = 0.4f;
    air.sunElevation = 30;
    air.sunBearing = 0;
    air.shadows = false;
    air.ambientSky = Color(0.25f, 0.3f, 0.55f);
    air.ambientGround = Color(0.12f, 0.13f, 0.25f);
    camera.nightVision = true;
    MeshRenderer& toMoon = Show(SquareMesh(3));
    toMoon.Object().SetPose({-3, 0, 0}, Euler(50, 0, 0));
    MeshRenderer& fromMoon = Show(SquareMesh(3));
    fromMoon.Object().SetPose({3, 0, 0}, Euler(-50, 0, 0));
    const float left = Seen({-3, 0, 0}).g, right = Seen({3, 0, 0}).g;
    EXPECT_GT(std::max(left, right), std::min(left, right) * 1.2f) << left << " and " << right;
    EXPECT_LT(std::max(left, right), 0.97f) << "the brighter slope is not cut flat";

    air.sunIntensity = 0;
    air.ambientSky = air.ambientGround = kBlack;
    toMoon.SetEnabled(false);
    fromMoon.SetEnabled(false);
    Show(SquareMesh(5), {-3, -2, 0});
    Show(SquareMesh(8), {3, -16, 0});
    const Vec3 near = Seen({-3, -2, 0}), far = Seen({3, -16, 0});
    EXPECT_GT(near.g, 0.4f) << "their own lamp lights what is close";
    EXPECT_GT(near.g, far.g * 1.3f);
    EXPECT_GT(near.g, near.r * 2.5f) << "in the phosphor's green";
}

TEST_F(Drawing, AFigureFollowsItsBones) {
    MeshData mesh = SquareMesh(2, kRed);
    mesh.bones = {{"Root"}, {"Hand"}};
    for (MeshVertex& vertex : mesh.vertices) vertex.bone = 1;
    auto& figure = Show<FigureRenderer>(mesh, {50, 0, 0});
    figure.material = Material("unlit");
    SceneObject::Create("Hand", SceneObject::Create("Root", figure.Object())).SetPosition({3, 0, 0});
    EXPECT_THAT(Seen({3, 0, 0}), Shows(kRed));
    EXPECT_THAT(Seen(), Shows(kBlack));
}

TEST_F(Drawing, CopiesShareACallAndDetailKeepsToTheBudget) {
    air.shadows = false;
    MeshData mesh;
    MeshChunk& chunk = mesh.chunks.emplace_back();
    chunk.levels = {{40, {AddSquare(mesh, 1, kWhite, 20)}}, {80, {AddSquare(mesh, 1)}}};
    for (const float depth : {0, 1, 50, 51, 52, 200, -30}) chunk.instances.push_back({.position = {0, -depth, 0}});
    Show(mesh);
    const DrawFigures few = FiguresOfFrames(1);
    EXPECT_EQ(few.triangles, 2 * 800 + 3 * 2);
    EXPECT_EQ(few.drawCalls, 2);

    for (int i = 0; i < 300; ++i) chunk.instances.push_back({.position = {0, -0.1f * i, 0}});
    Show(mesh);
    for (const auto& [quality, budget] : {std::pair(Quality::High, 90'000), {Quality::Low, 45'000}}) {
        Graphics::SetQuality(quality);
        EXPECT_THAT(FiguresOfFrames(60).triangles, testing::AllOf(testing::Gt(budget / 2), testing::Le(budget)));
    }
}

TEST_F(Drawing, APlacesPatchThatTheEyeStandsInComesWithinTheBudget) {
    air.shadows = false;
    camera.Object().SetPose({0, 1, 0}, Euler(90, 0, 0));
    MeshData place;
    place.fixed = true;
    place.chunks.emplace_back().levels = {{15, {AddSquare(place, 40, kWhite, 160)}},
                                          {40, {AddSquare(place, 40, kWhite, 158)}},
                                          {kInfinity, {AddSquare(place, 40)}}};
    Show(place);
    struct Case {
        Quality quality;
        float fieldOfView;
        int drawn;
    };
    // The finest level fits the high budget; at low quality even the next is too heavy, through a scope too.
    for (const auto& [quality, fieldOfView, drawn] :
         {Case{Quality::High, 60, 160 * 160 * 2}, {Quality::Low, 60, 2}, {Quality::Low, 10, 2}}) {
        Graphics::SetQuality(quality);
        camera.fieldOfView = fieldOfView;
        EXPECT_EQ(FiguresOfFrames(3).triangles, drawn)
            << (quality == Quality::High ? "high" : "low") << " quality, " << fieldOfView << " degrees";
    }

    camera.fieldOfView = 60;
    Graphics::SetQuality(Quality::High);
    EXPECT_EQ(FiguresOfFrames(200).triangles, 160 * 160 * 2);
    MeshData gun = SquareMesh(1);
    MeshRenderer& held = Show(gun, {0, 0.5f, 0});
    held.Object().SetLayer(8);
    camera.layers = ~LayerMask{8};
    Camera& weapon = camera.Object().Add<Camera>();
    weapon.layers = {8};
    weapon.clearMode = ClearMode::Depth;
    weapon.depth = 1;
    EXPECT_EQ(FiguresOfFrames(1).triangles, 160 * 160 * 2 + 2);
    gun.chunks[0].levels[0].parts = {AddSquare(gun, 1, kWhite, 200)};
    gun.ComputeBounds();
    held.mesh = Mesh(std::make_shared<const MeshData>(std::move(gun)));
    EXPECT_EQ(FiguresOfFrames(1).triangles, 200 * 200 * 2 + 2) << "a heavier gun in a later camera counts at once";
}

TEST_F(Drawing, DecalsLinesAndTrailsLieWhereTheyArePut) {
    Decal& decal = Make<Decal>();
    decal.size = {2, 2};
    decal.tint = kRed;
    Line& line = Make<Line>();
    line.points = {{-4, 0, 3}, {4, 0, 3}};
    line.startWidth = line.endWidth = 1;
    line.tint = kGreen;
    Trail& trail = Make<Trail>();
    trail.startWidth = trail.endWidth = 1;
    trail.startColor = trail.endColor = kBlue;
    for (const float x : {-4.f, 4.f}) {
        trail.Object().SetPosition({x, 0, -3});
        RunFrames();
    }
    EXPECT_THAT(Seen(), Shows(kRed));
    EXPECT_THAT(Seen({0, 0, 3}), Shows(kGreen));
    EXPECT_THAT(Seen({0, 0, -3}), Shows(kBlue));
    RunSeconds(trail.time + 0.1f);
    EXPECT_THAT(Seen({0, 0, -3}), Shows(kBlack));
}

TEST_F(Drawing, AMirrorShowsWhatItsProbeLastSaw) {
    Show(SquareMesh(6, kBlack)).material =
        Material(std::make_shared<const MaterialData>(MaterialData{.reflection = 1}));
    MeshRenderer& ceiling = ShowFlat(40, kWhite, {0, 12, 0});
    ceiling.Object().SetRotation(Euler(180, 0, 0));
    ceiling.tint = kRed;
    auto& probe = Make<ReflectionProbe>();
    probe.slicing = ProbeSlicing::None;
    EXPECT_GT(Seen().r, Seen().g + 0.3f);
    ceiling.tint = kGreen;
    EXPECT_GT(Seen().r, Seen().g + 0.3f);
    probe.Render();
    EXPECT_GT(Seen().g, Seen().r + 0.3f);
}

TEST_F(Drawing, MotionBlurKeepsSomeOfTheLastFrame) {
    MeshRenderer& square = ShowFlat(2, kRed, {0, 0, 3});
    camera.motionBlur = 0.5f;
    Seen();
    square.SetEnabled(false);
    EXPECT_THAT(Seen({0, 0, 3}), Shows(Color{0.5f, 0, 0}));
}

TEST_F(Drawing, EffectsLookTheSameDrawnOrNotAndLeaveTheGamesChanceAlone) {
    const auto play = [&](bool explode, bool drawn) {
        engine.ShutDown();
        std::destroy_at(&engine);
        std::construct_at(&engine);
        Screen::SetSize(128, 96);
        Make<Camera>().Object().SetPosition({0, 1, -10});
        Graphics::SetDrawing(drawn);
        if (explode) Spawn(Template("effects/Explosion"));
        RunSeconds(0.3f);
        return std::pair(Graphics::Capture().EncodePng(), Random::Range(0, 1'000'000));
    };
    const auto undrawn = play(true, false);
    EXPECT_TRUE(play(true, true) == undrawn);
    const auto calm = play(false, false);
    EXPECT_TRUE(calm.first != undrawn.first);
    EXPECT_EQ(calm.second, undrawn.second);
}

}  // namespace
}  // namespace korvane
