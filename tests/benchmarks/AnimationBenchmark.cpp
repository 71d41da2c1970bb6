#include <benchmark/benchmark.h>

#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"

namespace korvane {
namespace {

/// Soldiers who fire, and change stance every second, so that they are cross-fading for a good part of the time.
/// The argument says whether the whole frame is run, with the physics of their limbs, or the animation alone.
void TwelveAnimatedSoldiers(benchmark::State& state) {
    constexpr int kStances[] = {1, 5, 900, 6};
    Engine engine;
    std::vector<Ref<Animator>> soldiers;
    for (int i = 0; i < 12; ++i) {
        soldiers.push_back(Spawn(Template("figures/Commando"), kRight * (3.f * i)).Get<Animator>());
        soldiers.back()->SetBool("MuzzleFlashActive", true);
    }
    engine.RunFrame(1.f / 60);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            for (const auto& soldier : soldiers) soldier->SetInt("state", kStances[frame / 60 % std::size(kStances)]);
        }
        if (state.range(0)) {
            engine.RunFrame(1.f / 60);
        } else {
            Engine::At(Phase::Animation).Raise();
        }
    }
}
BENCHMARK(TwelveAnimatedSoldiers)->ArgName("wholeFrame")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
