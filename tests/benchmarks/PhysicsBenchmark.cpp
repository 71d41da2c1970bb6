/*
 * Times whole frames of the yard test scene under three loads: soldiers finding paths and casting
 * lines, soldiers moved by their character controllers, and one ragdoll left to the solver. Each
 * benchmark builds its own Yard, which loads the scene and collects the agents and bodies, then
 * puts its load on and runs the engine one frame at a time. Motion is derived from the engine's
 * clock, so it only advances as frames are run.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"

namespace korvane {
namespace {

constexpr float kFrame = 1.f / 60;

// The lists are filled once the scene change has finished, as the objects must exist to be found.
// The benchmarks index soldiers[0], so the scene needs at least one agent.
struct Yard {
    Yard() {
        Scenes::Load("test/Yard");
        engine.FinishSceneChange();
        soldiers = FindComponents<NavAgent>();
        limbs = FindComponents<RigidBody>();
    }

    /// Stands in for the animators.
    void SwingLimbs() const {
        // Every limb swings 20 degrees either way, at 8 radians a second or about 1.3 swings, so
        // the physics has moved bodies to take in each frame.
        const Quat swing = Euler(20 * std::sin(8 * Time::Now()), 0, 0);
        for (const Ref<RigidBody>& limb : limbs) limb->Object().SetLocalRotation(swing);
    }

    Engine engine;
    List<Ref<NavAgent>> soldiers;
    List<Ref<RigidBody>> limbs;
};

/// A frame in which twelve soldiers chase a target that runs round the yard: each asks for three paths and looks
/// twice, and one shot is cast at their limbs.
void TwelveSoldiersChase(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) {
        // A circle of radius 12 at height 1, turning 30 degrees a second: once round takes 12
        // seconds.
        const Vec3 target = Euler(0, 30 * Time::Now(), 0) * Vec3(0, 1, 12);
        for (const Ref<NavAgent>& soldier : yard.soldiers) {
            // The first two paths are thrown away, so their results are marked as used to keep the
            // work from being optimised out.
            benchmark::DoNotOptimize(soldier->CalculatePath(target));
            benchmark::DoNotOptimize(soldier->CalculatePath(target * 0.5f));
            soldier->SetPath(soldier->CalculatePath(target));
            for (const float eye : {1.f, 1.6f}) Physics::Linecast(soldier->Position() + kUp * eye, target, {10, 19});
        }
        yard.SwingLimbs();
        Physics::Linecast(target, yard.soldiers[0]->Position() + kUp, {9, 10});
        yard.engine.RunFrame(kFrame);
    }
}
BENCHMARK(TwelveSoldiersChase)->Unit(benchmark::kMicrosecond);

void TwelveSoldiersPatrol(benchmark::State& state) {
    Yard yard;
    const List<Ref<CharacterController>> controllers = FindComponents<CharacterController>();
    // The agents are switched off so that the controllers alone move the soldiers. The sine sends
    // them back and forth at up to 2 units a second.
    for (const Ref<NavAgent>& soldier : yard.soldiers) soldier->SetEnabled(false);
    for (auto _ : state) {
        for (const auto& controller : controllers) controller->SimpleMove(kForward * std::sin(Time::Now()) * 2.f);
        yard.SwingLimbs();
        yard.engine.RunFrame(kFrame);
    }
}
BENCHMARK(TwelveSoldiersPatrol)->Unit(benchmark::kMicrosecond);

void OneRagdollTumbles(benchmark::State& state) {
    Yard yard;
    yard.soldiers[0]->Get<Collider>()->SetEnabled(false);
    const List<Ref<RigidBody>> limbs = yard.soldiers[0]->Object().GetAllInChildren<RigidBody>();
    // Hands the limbs over from being placed to being simulated.
    for (const Ref<RigidBody>& limb : limbs) limb->isKinematic = false;
    for (auto _ : state) {
        // A kick every 90 frames, or 1.5 seconds, keeps the ragdoll from coming to rest, when
        // there would be little left to measure.
        if (Time::FrameCount() % 90 == 0) limbs[0]->AddForce(kUp * 200.f, ForceMode::Impulse);
        yard.engine.RunFrame(kFrame);
    }
}
BENCHMARK(OneRagdollTumbles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
