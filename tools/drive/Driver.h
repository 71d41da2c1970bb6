#pragma once

#include "app/Application.h"
#include "drive/FrameStatistics.h"
#include "platform/core/Calendar.h"

namespace korvane::drive {

inline constexpr float kFrameSeconds = 1.f / 60;

struct DriverOptions : LaunchOptions {
    std::optional<DateTime> now;  ///< the local time at the start
};

/// The real game with no window, worked by commands and stepped by a clock of its own. One exists at a time.
class Driver {
public:
    /// Throws a `Fault` when the game cannot start.
    explicit Driver(const DriverOptions& options);

    /// Carries out one command. Answers {"ok": true, ...} or {"ok": false, "error": "..."}.
    Json Run(std::string_view line);

    /// Quits as the game quits. Answers whether every command succeeded and no fault was counted.
    bool Quit();

    // For commands.
    Application& App() { return application; }
    FrameStatistics& Statistics() { return statistics; }
    void RunFrame();
    /// Ends early when the game wants to quit.
    void RunSeconds(float seconds);
    /// Whether the game, or a signal, has asked to quit.
    static bool ShouldQuit();

private:
    Json Dispatch(std::string_view line);

    Application application;
    FrameStatistics statistics;
    bool everyCommandSucceeded = true;
};

}  // namespace korvane::drive
