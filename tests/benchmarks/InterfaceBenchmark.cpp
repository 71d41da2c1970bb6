/*
 * Times the interface on the widget test scene, once as a whole idle engine frame and once as the
 * overlay's layout and painting alone, raised straight into a quad batch.
 */
#include <benchmark/benchmark.h>

#include "platform/render/Graphics.h"
#include "platform/render/QuadBatch.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"

namespace korvane {
namespace {

struct WidgetScreen {
    WidgetScreen() {
        // The engine member already exists here, and the scene change is finished so that no
        // loading falls into the timed loop.
        Scenes::Load("test/Widgets");
        engine.FinishSceneChange();
    }

    Engine engine;
};

void InterfaceIdleFrame(benchmark::State& state) {
    WidgetScreen screen;
    for (auto _ : state) screen.engine.RunFrame(1.f / 60);
}

void InterfaceLayOutAndPaint(benchmark::State& state) {
    WidgetScreen screen;
    // A second of frames lets the screen settle before it is timed.
    for (int frame = 0; frame < 60; ++frame) screen.engine.RunFrame(1.f / 60);
    QuadBatch batch;
    for (auto _ : state) {
        // Without this the quads of every pass would pile up, and the counters below would not
        // describe a single pass.
        batch.Clear();
        Graphics::OnOverlay().Raise(batch);
    }
    state.counters["runs"] = static_cast<double>(batch.Runs().size());
    state.counters["triangles"] = static_cast<double>(batch.Vertices().size() / 3);
}

BENCHMARK(InterfaceIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(InterfaceLayOutAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
