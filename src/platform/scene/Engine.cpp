/*
 * Runs the game frame by frame: each frame advances the clock, then alternates component
 * callbacks, scheduler work and the signals of the phases in a fixed order. The scene, clock and
 * scheduler are globals that the constructor resets and makes, and that the destructor resets
 * again after shutting down. Pause and quit state sits in a global too, so the static functions
 * work without an engine at hand.
 */
#include "platform/scene/Engine.h"

#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/Scheduler.h"

namespace korvane {
namespace {

struct State {
    Signal<bool> pausedChanged;
    Signal<> quitting;
    bool paused = false;
    bool quitRequested = false;
};

Global<State> state;

// Starts come first, so that a component which went live since the last phase has had `OnStart`
// before the systems take their turn.
void RunPhase(Phase phase) {
    theScene->RunPendingStarts();
    Engine::At(phase).Raise();
}

void RunPhysicsSteps() {
    // The clock decides how many steps a frame gets, which may be none. Routines that wait for
    // physics resume after the systems of that same step.
    while (theClock->NextPhysicsStep()) {
        theScene->Run(Callback::PhysicsStep);
        RunPhase(Phase::Physics);
        theScheduler->ResumeAfterPhysicsStep();
    }
}

}  // namespace

Engine::Engine(const Options& options) {
    GlobalBase::ResetAll();
    // Made first, these outlast every other global, whose destructors may still use them.
    FaultCount(), *state, *theClock, *theSceneLoader, *theScheduler, *theScene;
    if (!options.assets.empty()) Assets::SetFolder(options.assets);
    Random::Seed(options.seed);
}

Engine::~Engine() {
    ShutDown();
    GlobalBase::ResetAll();
}

void Engine::RunFrame(float realSeconds) {
    theClock->BeginFrame(realSeconds);
    RunPhase(Phase::Input);
    RunPhase(Phase::Interface);
    RunPhysicsSteps();
    RunPhase(Phase::AfterPhysics);

    theScene->Run(Callback::Frame);
    // The callback lets the scheduler run starts itself, which the promise that a delay of 0 comes
    // after every pending `OnStart` depends on.
    theScheduler->RunDueCalls([] { theScene->RunPendingStarts(); });
    theScheduler->ResumeAfterFrame();
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    theScene->Run(Callback::LateFrame);

    RunPhase(Phase::Effects);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);
    theScheduler->ResumeAtEndOfFrame();

    // Destruction waits until drawing and the last routines are over, and the scene change follows
    // it.
    theScene->RunDestructions();
    FinishSceneChange();
    RunPhase(Phase::End);
}

void Engine::FinishSceneChange() { theSceneLoader->FinishChange(); }

void Engine::ShutDown() {
    // The flag is set before any callback runs, so a nested call, or the destructor later, returns
    // at once.
    if (std::exchange(shutDown, true)) return;
    theScene->ForAll([](Component& component) { component.OnApplicationQuit(); });
    theScene->Clear(Scene::Spare::Nothing);
    state->quitting.Raise();
}

Signal<>& Engine::At(Phase phase) {
    // `Input` is 0 and `End` is 9, which makes 10 signals. `End` has to remain the last phase, or
    // the array is too short.
    static std::array<Signal<>, static_cast<size_t>(Phase::End) + 1> phases;  // a system may outlive an engine
    return phases[static_cast<size_t>(phase)];
}

void Engine::SetPaused(bool paused) {
    // Setting the same value again tells nobody: two calls with true in a row deliver one pause.
    if (std::exchange(state->paused, paused) == paused) return;
    theScene->ForAll([=](Component& component) { component.OnApplicationPause(paused); });
    state->pausedChanged.Raise(paused);
}

Signal<bool>& Engine::Paused() { return state->pausedChanged; }
Signal<>& Engine::Quitting() { return state->quitting; }
// Just a flag; the frame in progress runs to its end.
void Engine::RequestQuit() { state->quitRequested = true; }
bool Engine::QuitRequested() { return state->quitRequested; }
void Engine::RunImmediatePass() { theScene->Run(Callback::ImmediateDraw); }
bool Engine::HasImmediateDrawing() { return theScene->AnyoneHears(Callback::ImmediateDraw); }

}  // namespace korvane
