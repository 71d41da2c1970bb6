#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Calendar.h"

namespace korvane {

/// The stored form of a local date and time, the same in every locale: "12/31/2026 23:05:09", month first.
std::string ExpiryText(DateTime time);
/// None for any other form, and for an impossible date or time.
std::optional<DateTime> ParseExpiryText(std::string_view text);

/// "2 Days 23:59:58" on the menu's button and "02:23:59:58" in the dialogue; whole seconds, nothing below zero.
struct Countdown {
    std::string button, dialogue;
};
Countdown CountdownTo(DateTime deadline, DateTime now);

}  // namespace korvane
