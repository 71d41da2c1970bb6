/*
 * Finds the first window whose end is not below the given time and builds its label from the
 * bounds.
 */
#include "online/analytics/TimeWindow.h"

#include <fmt/core.h>

namespace korvane {

std::string TimeWindows::LabelOf(int seconds) const {
    int first = start;
    for (const int last : ends) {
        if (seconds <= last) return fmt::format("[{}-{}]", first, last);
        // Windows join without a gap: after an end of 30 the next one starts at 31.
        first = last + 1;
    }
    return beyond;
}

}  // namespace korvane
