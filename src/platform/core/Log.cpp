/*
 * Masks the secrets in a line, prints it if its level is high enough, and keeps it for
 * `TakeRecent`. One mutex guards the shared state, while the printer's own thread does the output.
 * None of this is in a `Global`, so an engine reset leaves the secrets and the recent lines in
 * place.
 */
#include "platform/core/Log.h"

#include <deque>
#include <mutex>
#include <set>

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include <spdlog/async.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "platform/core/Strings.h"

namespace korvane::Log {
namespace {

constexpr size_t kLinesKept = 4096;

/// Drops its oldest lines rather than wait for a reader that is slow.
class Printer {
public:
    Printer() { logger->set_pattern("%H:%M:%S.%e %l: %v"); }

    void Print(Level level, const std::string& line) {
        // Indexed by `Level`, so the order must match that enumeration.
        constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        logger->log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line));
    }

private:
    // Must stay declared before `logger`, whose initializer uses it. The logger refers to the pool
    // only weakly, so this member is what keeps the thread alive.
    std::shared_ptr<spdlog::details::thread_pool> thread =
        std::make_shared<spdlog::details::thread_pool>(kLinesKept, 1);
    std::shared_ptr<spdlog::async_logger> logger =
        std::make_shared<spdlog::async_logger>("korvane", std::make_shared<spdlog::sinks::stderr_sink_mt>(), thread,
                                               spdlog::async_overflow_policy::overrun_oldest);
};

struct State {
    std::mutex mutex;
    Level printLevel = Level::Info;
    std::set<std::string> secrets;
    std::deque<std::string> recent;
    std::optional<Printer> printer;  // its thread starts with the first line printed
};

State& TheState() {
    // Made on the first call, so lines can be logged even while other static objects are being
    // constructed.
    static State state;
    return state;
}

}  // namespace

void Write(Level level, std::string line) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    // Comes before both printing and keeping, so neither gets the plain text. Lines kept before a
    // secret was added are not rewritten.
    for (const std::string& secret : state.secrets) line = Replace(line, secret, "***");

    if (level >= state.printLevel) {
        if (!state.printer) state.printer.emplace();
        state.printer->Print(level, line);
    }
    // Room is made before the new line goes in: with 4096 lines kept, the next one pushes out the
    // oldest.
    if (state.recent.size() == kLinesKept) state.recent.pop_front();
    state.recent.push_back(std::move(line));
}

void Mask(std::string_view secret) {
    const std::lock_guard lock(TheState().mutex);
    if (!secret.empty()) TheState().secrets.emplace(secret);
}

void SetPrintLevel(Level level) {
    const std::lock_guard lock(TheState().mutex);
    TheState().printLevel = level;
}

std::vector<std::string> TakeRecent() {
    const std::lock_guard lock(TheState().mutex);
    const std::deque<std::string> lines = std::exchange(TheState().recent, {});
    return {lines.begin(), lines.end()};
}

}  // namespace korvane::Log
