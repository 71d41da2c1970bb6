/*
 * Turns a typed line into a command call and its outcome into JSON, and steps the game by frames
 * of fixed length. Run hands the line to Dispatch, which splits it, finds the command, checks the
 * argument count and calls it with this driver. An exception thrown on the way ends in Run, which
 * remembers the failure for the result of Quit.
 */
#include "drive/Driver.h"

#include <thread>

#include "app/Process.h"
#include "drive/Command.h"
#include "platform/core/Strings.h"
#include "platform/net/Http.h"
#include "platform/scene/Fields.h"

namespace korvane::drive {
namespace {

const Command& RequireCommand(const std::string& name) {
    std::vector<std::string_view> names;
    for (const Command& command : AllCommands()) {
        if (command.Name() == name) return command;
        names.push_back(command.Name());
    }
    throw Fault("There is no command '{}'.{}", name, SuggestionFor(name, names));
}

}  // namespace

Driver::Driver(const DriverOptions& options) : application(options) {
    if (options.now) Calendar::Set(*options.now);
}

Json Driver::Run(std::string_view line) {
    try {
        Json answer = {{"ok", true}};
        // A null result, as from a blank line, leaves the answer at "ok" alone.
        if (const Json entries = Dispatch(line); entries.is_object()) answer.update(entries);
        return answer;
    } catch (const std::exception& error) {
        everyCommandSucceeded = false;
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Driver::Dispatch(std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return {};
    const Command& command = RequireCommand(words.front());
    const Arguments arguments(words.begin() + 1, words.end());
    if (!command.Accepts(arguments.Count())) throw Fault("Usage: {}", command.usage);
    return command.run(*this, arguments);
}

// The fault count is read after the shutdown, so a fault counted during it also makes the result
// false.
bool Driver::Quit() {
    application.ShutDown();
    return everyCommandSucceeded && FaultCount() == 0;
}

void Driver::RunFrame() {
    statistics.Measure([this] { application.RunFrame(kFrameSeconds); });
    // A server answers by the wall clock, so the game must not run ahead of it.
    if (Http::OpenCount() > 0) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
}

// Half a second is 30 frames, and zero or less is none. The wish to quit is checked before each
// frame, so one already pending runs none either.
void Driver::RunSeconds(float seconds) {
    for (int left = RoundToInt(seconds / kFrameSeconds); left > 0 && !ShouldQuit(); --left) RunFrame();
}

bool Driver::ShouldQuit() { return Engine::QuitRequested() || StopRequested(); }

}  // namespace korvane::drive
