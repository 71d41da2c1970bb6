#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/List.h"
#include "platform/core/Macros.h"
#include "platform/core/Math.h"

/// Registers a command from its own source file:
///
///     KORVANE_COMMAND("place NAME X Y Z [PITCH] [YAW]", Place);
///
/// The usage is checked before the command runs: a word in brackets may be left out, and "..." allows any more.
#define KORVANE_COMMAND(usage, function)                                     \
    [[maybe_unused]] static const bool KORVANE_JOIN(kRegistered, __LINE__) = \
        ::korvane::drive::Register({usage, function})

namespace korvane::drive {

class Driver;

/// The words after a command's name. A word that is not of the asked form is a `Fault`.
class Arguments : public List<std::string> {
public:
    using List::List;

    int Int(int index) const;
    float Float(int index) const;
    float FloatOr(int index, float fallback) const { return HasIndex(index) ? Float(index) : fallback; }
    /// Three numbers, beginning at `index`.
    Vec3 Point(int index) const { return {Float(index), Float(index + 1), Float(index + 2)}; }
};

struct Command {
    std::string_view usage;
    /// Answers the entries that follow "ok", or null for none. It fails by throwing.
    Json (*run)(Driver& driver, const Arguments& arguments);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    bool Accepts(int argumentCount) const;
};

bool Register(Command command);
const std::vector<Command>& AllCommands();

}  // namespace korvane::drive
