#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// Lines go to standard error from a thread of their own, so logging never waits.
namespace korvane::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// From now on `secret` shows as "***" in every line.
void Mask(std::string_view secret);

/// Lines below this level are not printed. `TakeRecent` still gets them.
void SetPrintLevel(Level level);

/// The lines since the last call; only the newest few thousand are kept.
std::vector<std::string> TakeRecent();

}  // namespace korvane::Log
