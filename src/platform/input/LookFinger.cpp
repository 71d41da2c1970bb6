/*
 * Plays the gathered motion into the tracker as a touch of its own. Each Update lifts the finger,
 * sets it down at the centre or moves it by what is unspent. Motion that found no room is kept for
 * the next frame.
 */
#include "platform/input/LookFinger.h"

#include <limits>
#include <utility>

namespace korvane {
namespace {

constexpr int64_t kLookTouch = std::numeric_limits<int64_t>::min();
constexpr int kFramesToRest = 6;

}  // namespace

void LookFinger::Update(FingerTracker& tracker, Vec2 screen) {
    using Kind = TouchEvent::Kind;
    const Finger* finger = tracker.Find(kLookTouch);
    const Vec2 centre = glm::floor(screen / 2.0f);
    const bool moves = unspent != Vec2(0);
    restingFrames = moves ? 0 : restingFrames + 1;

    if (std::exchange(lifting, false)) {
        // Motion gathered before the lift took effect is dropped with it.
        unspent = {};
        if (finger) tracker.Apply({kLookTouch, Kind::Up, finger->position});
        return;
    }
    if (!finger) {
        if (moves) tracker.Apply({kLookTouch, Kind::Down, centre}, true);
        return;
    }

    const Vec2 wanted = finger->position + unspent;
    const Vec2 reached = glm::clamp(wanted, Vec2(0), screen);
    // On a screen 800 wide, a finger at 790 with 30 unspent wants 820 but reaches 800, so it is
    // set down afresh at 400 and moves the 30 in the next frame. From the centre it goes as far as
    // it can instead, or a motion longer than half the screen would set it down again and again.
    const bool outOfRoom = moves && reached != wanted && finger->position != centre;
    if (outOfRoom || (restingFrames == kFramesToRest && finger->position != centre)) {
        tracker.Apply({kLookTouch, Kind::Up, finger->position});
        tracker.Apply({kLookTouch, Kind::Down, centre}, true);
        return;
    }
    unspent = wanted - reached;
    tracker.Apply({kLookTouch, Kind::Move, reached});
}

}  // namespace korvane
