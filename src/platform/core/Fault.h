#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace korvane {

/// A mistake in the code or the content. The engine catches it at the callback, reports it and goes on.
class Fault : public std::runtime_error {
public:
    template <class... Args>
    explicit Fault(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// Logs and counts a fault. A player never sees one; a test fails on any.
void ReportFault(std::string_view description);

/// Faults since the engine started.
int FaultCount();

/// Runs `work` and reports what it throws as a fault of `place`.
template <class Work>
void CatchFaults(std::string_view place, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportFault(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace korvane
