/*
 * Keeps the registered commands sorted by usage, and checks and converts the words typed after a
 * command's name.
 */
#include "drive/Command.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace korvane::drive {
namespace {

// Built on the first call, since static initialisers in different source files register their
// commands in no fixed order.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

}  // namespace

int Arguments::Int(int index) const {
    if (const auto number = ParseInt((*this)[index])) return *number;
    throw Fault("'{}' is not a whole number", (*this)[index]);
}

float Arguments::Float(int index) const {
    if (const auto number = ParseFloat((*this)[index])) return *number;
    throw Fault("'{}' is not a number", (*this)[index]);
}

// Counts words by the spaces before them: "place NAME X Y Z [PITCH] [YAW]" has six spaces and two
// brackets, so it takes four to six arguments.
bool Command::Accepts(int argumentCount) const {
    const auto most = std::ranges::count(usage, ' ');
    const auto least = most - std::ranges::count(usage, '[');
    return argumentCount >= least && (argumentCount <= most || usage.ends_with("..."));
}

bool Register(Command command) {
    auto& commands = Registry();
    commands.insert(std::ranges::upper_bound(commands, command.usage, {}, &Command::usage), command);
    return true;
}

const std::vector<Command>& AllCommands() { return Registry(); }

}  // namespace korvane::drive
