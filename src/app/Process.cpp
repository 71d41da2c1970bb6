/*
 * Turns stop signals into a flag that the program polls, and exceptions into a line of text and a
 * failing exit status.
 */
#include "app/Process.h"

#include <fmt/core.h>

#include <atomic>
#include <csignal>

namespace korvane {
namespace {

std::atomic<bool> stopRequested = false;

void CatchStopSignals() {
    // The zeroed flags leave out SA_RESTART, so a signal makes a blocked read return instead of
    // resuming.
    struct sigaction action {};
    action.sa_handler = [](int) { stopRequested = true; };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a closed terminal or socket must not cost the save
}

}  // namespace

int RunProgram(const std::function<int()>& work) {
    CatchStopSignals();
    try {
        return work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

bool StopRequested() { return stopRequested; }

}  // namespace korvane
