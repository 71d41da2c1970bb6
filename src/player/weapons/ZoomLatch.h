#pragma once

namespace korvane {

/// Tells taps of the aim control from holds: a press flips the zoom, and a release after a long hold ends it.
class ZoomLatch {
public:
    /// Answers the new zoom. A press is a hold once it has lasted longer than `zoomDelay`.
    bool Update(bool zoomed, bool held, float now, float zoomDelay);

private:
    bool wasHeld = false;
    float zoomStart = 0;
};

}  // namespace korvane
