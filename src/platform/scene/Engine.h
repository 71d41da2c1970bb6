#pragma once

#include <cstdint>

#include "platform/core/Files.h"
#include "platform/core/Signal.h"

namespace korvane {

/// Where the engine's systems take their turn, in the order of a frame.
enum class Phase {
    Input,         ///< devices and web requests are polled
    Interface,     ///< fingers work the controls
    Physics,       ///< once for each physics step, after its `OnPhysicsStep`
    AfterPhysics,  ///< once a frame, before `OnFrame`
    Navigation,    ///< after `OnFrame`, delayed calls and routines
    Animation,
    Effects,  ///< after `OnLateFrame`: particles, trails, sound
    Layout,
    Draw,
    End,  ///< after destruction and the scene change
};

/// The running game; there is one at a time. Making it, and ending it, resets every `Global`.
class Engine {
public:
    struct Options {
        /// Empty for `Assets::DefaultFolder`.
        Path assets;
        uint64_t seed = 1;
    };

    Engine() : Engine(Options{}) {}
    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Shuts down, if that has not been done.
    ~Engine();

    /// Runs one frame that stands for `realSeconds`. A long one is clamped.
    void RunFrame(float realSeconds);
    /// Carries out a requested scene change now, between frames.
    void FinishSceneChange();
    /// Delivers `OnApplicationQuit`, destroys every object and raises `Quitting`. Globals can still be read afterwards.
    void ShutDown();

    static Signal<>& At(Phase phase);

    /// The game goes to the background or comes back: delivers `OnApplicationPause`, then raises `Paused`.
    static void SetPaused(bool paused);
    static Signal<bool>& Paused();
    static Signal<>& Quitting();

    /// Asks whoever drives the engine to stop after this frame.
    static void RequestQuit();
    static bool QuitRequested();

    /// Delivers `OnImmediateDraw`; the interface calls this for each of its immediate-mode passes.
    static void RunImmediatePass();
    static bool HasImmediateDrawing();

private:
    bool shutDown = false;
};

}  // namespace korvane
