/*
 * Holds the state hooks by name, one instance each.
 */
#include "platform/animation/StateHook.h"

#include <map>

#include "platform/core/Fault.h"

namespace korvane {
namespace {

auto& Hooks() {
    // Built on first use, so that hooks registering from static initialisers find it ready in
    // whatever order those run.
    static std::map<std::string_view, std::unique_ptr<StateHook>> hooks;
    return hooks;
}

}  // namespace

const StateHook& StateHook::Require(std::string_view name) {
    const auto found = Hooks().find(name);
    if (found == Hooks().end()) throw Fault("there is no state hook \"{}\"", name);
    return *found->second;
}

bool StateHook::Register(std::string_view name, std::unique_ptr<StateHook> hook) {
    // A name already taken keeps its first hook and gives false. The key is a view, so the name's
    // text must outlast the map.
    return Hooks().emplace(name, std::move(hook)).second;
}

}  // namespace korvane
