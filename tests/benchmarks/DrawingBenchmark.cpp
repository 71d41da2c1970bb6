#include <benchmark/benchmark.h>

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"

namespace korvane {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kWalking = 1;

void LoadJungle(Engine& engine, bool night) {
    Scenes::Load(night ? "test/JungleNight" : "test/JungleDay");
    engine.FinishSceneChange();
}

/// At 1280x720, from the bridge towards the village: the longest view, with twelve soldiers 6 to 39 m away. The time
/// is a frame's on the clock; the processor time is that of all threads together.
void JungleWithTwelveSoldiers(benchmark::State& state) {
    Engine engine;
    LoadJungle(engine, state.range(1));
    const SceneObject& eye = Camera::Main()->Object();
    for (int i = 0; i < 12; ++i) {
        const Vec3 spot = eye.PointToWorld({i % 3 - 1.f, -1.7f, 6.f + 3 * i});
        Spawn(Template("figures/Commando"), spot, Euler(0, 190, 0)).Get<Animator>()->SetInt("state", kWalking);
    }
    Graphics::SetQuality(state.range(0) ? Quality::High : Quality::Low);
    Graphics::SetDrawing(true);
    engine.RunFrame(kFrame);  // these two send the meshes, draw the place's shadows and compile the shaders
    engine.RunFrame(kFrame);
    const std::vector<float> opening = Graphics::TakeFigures().milliseconds;
    state.counters["openingMs"] = opening[0] + opening[1];

    for (auto _ : state) engine.RunFrame(kFrame);
    DrawFigures figures = Graphics::TakeFigures();
    state.counters["drawCalls"] = figures.drawCalls;
    state.counters["triangles"] = figures.triangles;
    state.counters["bestMs"] = std::ranges::min(figures.milliseconds);
}
BENCHMARK(JungleWithTwelveSoldiers)
    ->ArgNames({"high", "night"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Iterations(90)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void LoadingTheJungle(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        LoadJungle(engine, false);
    }
}
BENCHMARK(LoadingTheJungle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
