#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Files.h"

namespace korvane {

/// A process has one window in its life, so a test that needs it runs again in a process of its own, on a display of
/// its own. Answers true when that is done, and false in that process.
inline bool RerunOnOwnDisplay(int width, int height) {
    if (std::getenv("KORVANE_OWN_DISPLAY")) return false;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string again = fmt::format(
        "KORVANE_OWN_DISPLAY=1 SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 {}x{}x24' '{}' --gtest_filter='{}.{}' "
        "--gtest_brief=1",
        width, height, (ProgramFolder() / "korvane-tests").string(), test.test_suite_name(), test.name());
    EXPECT_EQ(std::system(again.c_str()), 0);
    return true;
}

}  // namespace korvane
