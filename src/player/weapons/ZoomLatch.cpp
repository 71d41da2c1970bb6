/*
 * Compares the control with its last known state, so the zoom changes only on a press or release.
 */
#include "player/weapons/ZoomLatch.h"

#include <utility>

namespace korvane {

bool ZoomLatch::Update(bool zoomed, bool held, float now, float zoomDelay) {
    if (std::exchange(wasHeld, held) == held) return zoomed;
    // With a zoomDelay of 0.4, a release after 0.3 seconds keeps the zoom and one after 0.5 ends
    // it.
    if (!held) return zoomed && now - zoomStart <= zoomDelay;
    zoomStart = now;
    return !zoomed;
}

}  // namespace korvane
