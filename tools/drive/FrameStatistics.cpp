/*
 * Times each frame by the wall clock and by the calling thread's processor time, and sums the
 * costs up as JSON. Measure adds to the sample lists, the peaks and the hitch count; Take reports
 * them and starts again from nothing. The lists may differ in length, because a frame that loads a
 * scene gives no processor sample, and drawing gives as many samples as Graphics reports.
 */
#include "drive/FrameStatistics.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"

namespace korvane::drive {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

// The index for p99 is rounded down: 200 samples give 199 * 99 / 100 = 197, the third largest.
Json Summary(std::vector<float> samples) {
    // With no samples, a single zero keeps the division and back() valid.
    if (samples.empty()) samples.push_back(0);
    std::ranges::sort(samples);
    const auto rounded = [](double milliseconds) { return std::round(milliseconds * 1000) / 1000; };
    return {
        {"mean", rounded(std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size()))},
        {"p99", rounded(samples[(samples.size() - 1) * 99 / 100])},
        {"max", rounded(samples.back())}};
}

}  // namespace

void FrameStatistics::Measure(const std::function<void()>& frame) {
    Graphics::TakeFigures();  // a picture taken between frames is no frame
    const int loadsBefore = Scenes::LoadCount();
    const double cpuStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double start = Milliseconds(CLOCK_MONOTONIC);
    frame();
    double simulation = Milliseconds(CLOCK_MONOTONIC) - start;

    const DrawFigures drawing = Graphics::TakeFigures();
    for (const float milliseconds : drawing.milliseconds) {
        renderMs.push_back(milliseconds);
        simulation -= milliseconds;
    }
    drawCalls = std::max(drawCalls, drawing.drawCalls);
    triangles = std::max(triangles, drawing.triangles);

    double cpu = 0;
    if (Scenes::LoadCount() == loadsBefore) {
        cpu = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
        cpuMs.push_back(static_cast<float>(cpu));
    } else {
        simulation -= Scenes::LastLoadMilliseconds();
    }
    simMs.push_back(static_cast<float>(std::max(simulation, 0.0)));
    // A frame of 70 ms with 12 ms of drawing leaves 58 ms, a hitch. In a frame that loaded a scene
    // cpu is still 0, so its hitch is counted but does not raise hitchCpuMs.
    if (simulation > kHitchMs) {
        ++hitches;
        hitchCpuMs = std::max(hitchCpuMs, cpu);
    }
}

Json FrameStatistics::Take() {
    const FrameStatistics taken = std::exchange(*this, {});
    return {{"frames", taken.simMs.size()},  {"simMs", Summary(taken.simMs)},
            {"cpuMs", Summary(taken.cpuMs)}, {"renderMs", Summary(taken.renderMs)},
            {"drawCalls", taken.drawCalls},  {"triangles", taken.triangles},
            {"hitches", taken.hitches},      {"hitchCpuMs", std::round(taken.hitchCpuMs * 1000) / 1000}};
}

}  // namespace korvane::drive
