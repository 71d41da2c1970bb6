#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace korvane {

/// Turns the touches of devices into fingers with small ids and one phase a frame.
class FingerTracker {
public:
    std::span<const Finger> Fingers() const { return fingers; }
    /// The finger of a touch that is still down, or null.
    const Finger* Find(int64_t touch) const;

    void BeginFrame();
    /// False if the event must wait for the next frame, as its finger has only just begun.
    bool Apply(const TouchEvent& event, bool looks = false);
    /// Likewise.
    bool CancelAll();

private:
    void Begin(const TouchEvent& event, bool looks);

    std::vector<Finger> fingers;
    std::array<int64_t, kMaxFingers> touchOfId{};
};

}  // namespace korvane
