#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace korvane {

/// The whole game, wired as it ships, on a user folder of its own and worked by the driver's commands. It starts with
/// the first command, so a test may fill in `options` before. The test fails on any fault that it did not expect.
class DriveTest : public testing::Test {
protected:
    DriveTest() {
        Log::SetPrintLevel(Log::Level::Error);
        Log::TakeRecent();
        options.data = userFolder.Location();
    }
    ~DriveTest() override { Quit(); }

    drive::Driver& Game() { return driver ? *driver : driver.emplace(options); }

    /// The answer to a command that may fail.
    Json Try(std::string_view line) { return Game().Run(line); }

    /// Runs commands, one a line, that must succeed. Answers the last one's answer.
    Json Drive(std::string_view lines) {
        Json answer;
        for (const std::string& line : Split(lines, '\n')) {
            if (Trim(line).empty()) continue;
            answer = Try(line);
            EXPECT_TRUE(answer["ok"] == true) << line << ": " << answer.value("error", "");
        }
        return answer;
    }

    /// The "value" that a `get`, `pref` or `call` answers.
    Json Value(std::string_view line) { return Drive(line)["value"]; }

    /// Whether a finger could press a control of that name or operation now.
    bool Offers(std::string_view what) {
        const Json controls = Drive("controls")["controls"];
        return std::ranges::any_of(controls, [&](const Json& control) {
            return control["name"] == what || control.value("operation", "") == what;
        });
    }

    /// The lines logged since the last call.
    std::vector<std::string> Logged() { return Drive("log")["lines"]; }

    /// Quits as the game quits. The next command starts it again on the same user folder.
    void Quit() {
        if (!driver) return;
        driver->Quit();
        EXPECT_EQ(FaultCount(), std::exchange(expectedFaults, 0));
        driver.reset();
    }

    TemporaryFolder userFolder;
    drive::DriverOptions options;
    int expectedFaults = 0;

private:
    std::optional<drive::Driver> driver;
};

}  // namespace korvane
