#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "drive/FrameStatistics.h"

namespace korvane::drive {
namespace {

using namespace std::chrono_literals;

double ProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

// A hitch is told apart by what it spent: a frame that waits (for the disk, or a busy machine) uses little of the
// processor, a frame that works uses all of it.
TEST(FrameStatistics, AHitchShowsWhetherItWaitedOrWorked) {
    FrameStatistics statistics;
    statistics.Measure([] {});
    statistics.Measure([] { std::this_thread::sleep_for(80ms); });
    Json taken = statistics.Take();
    EXPECT_EQ(taken["frames"], 2);
    EXPECT_EQ(taken["hitches"], 1);
    EXPECT_LT(taken["hitchCpuMs"].get<double>(), 20);

    statistics.Measure([] {
        const double start = ProcessorMilliseconds();
        while (ProcessorMilliseconds() < start + 80) continue;
    });
    taken = statistics.Take();
    EXPECT_EQ(taken["hitches"], 1);
    EXPECT_GT(taken["hitchCpuMs"].get<double>(), 50);
    EXPECT_EQ(statistics.Take()["hitches"], 0);
}

}  // namespace
}  // namespace korvane::drive
