#pragma once

#include <cstdint>

#include "platform/core/Global.h"

namespace korvane {

/// What `Time` reads and the engine advances. Totals are doubles, which stay exact through hours of play.
struct Clock {
    double game = 0;
    double real = 0;
    double physics = 0;
    double sceneLoaded = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    /// Game time stands still, whatever its scale, while something of the system's covers the game.
    bool suspended = false;
    int64_t frames = 0;
    bool inPhysicsStep = false;
    int targetFrameRate = 60;

    void BeginFrame(float realSeconds);
    /// Enters the next physics step of this frame; false when there is none left.
    bool NextPhysicsStep();
    double Now() const { return inPhysicsStep ? physics : game; }
};

inline Global<Clock> theClock;

}  // namespace korvane
