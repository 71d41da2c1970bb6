#pragma once

#include <span>
#include <string>

namespace korvane {

/// Durations are reported as the window that they fall into, such as "[31-60]".
struct TimeWindows {
    int start;                  ///< of the first window, which also takes all that is shorter
    std::span<const int> ends;  ///< ascending, each the last second of its window
    const char* beyond;         ///< the label of all that is longer

    std::string LabelOf(int seconds) const;
};

}  // namespace korvane
