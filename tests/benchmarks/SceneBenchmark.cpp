/*
 * Times the scene layer at scale: a frame that calls ten thousand small components, and the
 * loading of a saved scene of five thousand linked objects. FrameCounter serves both, as the
 * cheapest possible frame callback and as a component with fields to read back. The crowd is built
 * as a blueprint, saved to a temporary asset folder and then loaded by name through the engine.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/Blueprint.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registration.h"
#include "platform/scene/Scenes.h"

namespace korvane {

class FrameCounter : public Component {
public:
    int frames = 0;
    Vec3 heading = kForward;
    Ref<SceneObject> leader;

private:
    // Does next to nothing, so the frame's time is mostly the cost of reaching each component.
    void OnFrame() override { ++frames; }
};

// Registration is what lets Crowd() look the type and its fields up by name.
KORVANE_COMPONENT(FrameCounter, FIELDS(frames, heading, leader));

namespace {

void FrameOfTenThousandComponents(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10'000; ++i) SceneObject::Create("Counter").Add<FrameCounter>();
    for (auto _ : state) engine.RunFrame(1.f / 60);
}
BENCHMARK(FrameOfTenThousandComponents)->Unit(benchmark::kMillisecond);

/// Squads of ten, each object with a component that has a number, a vector and a reference set.
Blueprint Crowd(int size) {
    const ComponentType& type = TypeOf<FrameCounter>();
    Blueprint blueprint;
    for (int i = 0; i < size; ++i) {
        // The first of each ten leads: object 27 gets leader 20, while 20 gets itself, and so has
        // no parent but does link to itself.
        const int leader = i - i % 10;
        Blueprint::Object object{.name = fmt::format("Object {}", i), .tag = "Crowd"};
        object.placement.parent = i == leader ? Blueprint::kNone : leader;
        object.components.push_back({.type = &type, .links = {leader}});
        object.components[0].fields = {{type.FindField("frames"), i},
                                       {type.FindField("heading"), WriteField(kRight)},
                                       {type.FindField("leader"), "Leader"}};
        blueprint.objects.push_back(std::move(object));
    }
    return blueprint;
}

/// Takes in reading the file and destroying the 5,000 objects before.
void LoadSceneOfFiveThousandObjects(benchmark::State& state) {
    // Declared before the engine so that it is destroyed after it, and the files last as long as
    // the engine may read them.
    const TemporaryFolder assets;
    // The file's place and name are what Load("Crowd") looks for under the engine's asset folder.
    WriteFile(assets.Location() / "scenes/Crowd.tree", Crowd(5'000).Save());
    Engine engine({.assets = assets.Location()});
    for (auto _ : state) {
        Scenes::Load("Crowd");
        engine.FinishSceneChange();
    }
    state.counters["objects"] = Scenes::ObjectCount();
}
BENCHMARK(LoadSceneOfFiveThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
