/*
 * Keeps the list of fingers from frame to frame and matches each event to its finger by the touch
 * number stored under the finger's id. BeginFrame has to run before a frame's events, as it drops
 * the Ended fingers and resets the phases that Apply then sets. An event without a live finger is
 * ignored unless it is a Down.
 */
#include "platform/input/FingerTracker.h"

#include <algorithm>

namespace korvane {

const Finger* FingerTracker::Find(int64_t touch) const {
    for (const Finger& finger : fingers) {
        // An Ended finger stays listed until the next BeginFrame, so its touch can come down again
        // meanwhile and get a second finger.
        if (touchOfId[finger.id] == touch && finger.phase != FingerPhase::Ended) return &finger;
    }
    return nullptr;
}

void FingerTracker::BeginFrame() {
    std::erase_if(fingers, [](const Finger& finger) { return finger.phase == FingerPhase::Ended; });
    for (Finger& finger : fingers) {
        finger.phase = FingerPhase::Stationary;
        finger.delta = {};
    }
}

bool FingerTracker::Apply(const TouchEvent& event, bool looks) {
    const Finger* found = Find(event.touch);
    if (!found) {
        if (event.kind == TouchEvent::Kind::Down) Begin(event, looks);
        return true;
    }
    Finger& finger = fingers[found - fingers.data()];
    if (finger.phase == FingerPhase::Began) return false;

    finger.cancelled = event.kind == TouchEvent::Kind::Cancel;
    // A Cancel leaves the finger where it was, since those from CancelAll carry no position.
    if (!finger.cancelled && event.position != finger.position) {
        finger.delta += event.position - finger.position;
        finger.position = event.position;
        finger.phase = FingerPhase::Moved;
    }
    if (finger.cancelled || event.kind == TouchEvent::Kind::Up) finger.phase = FingerPhase::Ended;
    return true;
}

bool FingerTracker::CancelAll() {
    // Tested before anything changes, so that either every finger is cancelled or none.
    if (std::ranges::count(fingers, FingerPhase::Began, &Finger::phase) > 0) return false;
    for (const Finger& finger : fingers) Apply({touchOfId[finger.id], TouchEvent::Kind::Cancel});
    return true;
}

void FingerTracker::Begin(const TouchEvent& event, bool looks) {
    for (int id = 0; id < kMaxFingers; ++id) {
        // Ended fingers still hold their ids. With all ids taken the touch is dropped, and its
        // later events find no finger.
        if (std::ranges::count(fingers, id, &Finger::id) > 0) continue;
        touchOfId[id] = event.touch;
        fingers.push_back({.id = id, .position = event.position, .looks = looks});
        return;
    }
}

}  // namespace korvane
