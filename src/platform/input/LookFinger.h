#pragma once

#include "platform/input/FingerTracker.h"

namespace korvane {

/// Presents a locked pointer's endless motion as a finger that never leaves the screen. The finger stays down between
/// motions, so they arrive without delay, and is set down afresh when it rests or runs out of room.
class LookFinger {
public:
    void AddMotion(Vec2 motion) { unspent += motion; }
    /// Until the next motion.
    void Lift() { lifting = true; }

    /// Once a frame, after the devices' events.
    void Update(FingerTracker& tracker, Vec2 screen);

private:
    Vec2 unspent{};
    int restingFrames = 0;
    bool lifting = false;
};

}  // namespace korvane
