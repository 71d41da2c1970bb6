#pragma once

#include <deque>
#include <vector>

#include "platform/input/FingerTracker.h"
#include "platform/input/LookFinger.h"

namespace korvane {

/// The events that wait for a frame, and what this frame's have made of fingers, keys and pointer.
struct InputState {
    std::deque<InputEvent> waiting;

    FingerTracker fingers;
    LookFinger lookFinger;
    std::vector<Key> held;
    std::vector<Key> pressed;
    std::vector<Key> released;
    std::array<float, 5> sticks{};  ///< by Axis
    std::optional<Vec2> pointer;
    float wheel = 0;
    std::string typed;
    std::string composition;

    PointerMode wantedMode = PointerMode::Free;
    int keptFree = 0;
    std::optional<Rect> textEntry;

    PointerMode Mode() const;
    void BeginFrame();

private:
    /// Each is false if the event must wait, lest one frame hold both ends of a tap.
    bool Apply(const TouchEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const PointerEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const StickEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const FocusLostEvent& event);

    bool ApplyMouseFinger(bool down);
    void Type(Key key);
};

}  // namespace korvane
