#pragma once

#include <functional>
#include <vector>

#include "platform/core/Json.h"

namespace korvane::drive {

/// What the frames cost since the figures were last taken.
class FrameStatistics {
public:
    /// Runs one frame. Drawing and the loading of a scene are not counted as simulation.
    void Measure(const std::function<void()>& frame);

    /// `frames`, `simMs`, `renderMs`, `drawCalls` and `triangles`; also `cpuMs`, the main thread's processor time for
    /// whole frames, which other programs on the machine do not disturb; and `hitches`, the frames whose simulation
    /// took longer than `kHitchMs`, with `hitchCpuMs`, the most processor time that one of them used. A hitch that
    /// used little processor time was spent waiting: for the disk, or for a busy machine.
    Json Take();

    static constexpr double kHitchMs = 50;

private:
    std::vector<float> simMs;
    std::vector<float> cpuMs;
    std::vector<float> renderMs;
    int drawCalls = 0;
    int triangles = 0;
    int hitches = 0;
    double hitchCpuMs = 0;
};

}  // namespace korvane::drive
