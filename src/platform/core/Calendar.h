#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

/// A reading of a wall clock; whether local or universal depends on where it came from.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

namespace Calendar {

DateTime Local();
DateTime Universal();

/// Leaves the device's clock: from now on the local time is `local` plus the real time that the engine has run since.
void Set(DateTime local);

std::chrono::year_month_day DateOf(DateTime time);
/// `format` as for strftime.
std::string Format(DateTime time, const char* format);
/// Reads "2030-01-31T12:00:00". None for any other form and for an impossible date.
std::optional<DateTime> Parse(std::string_view text);

}  // namespace Calendar
}  // namespace korvane
