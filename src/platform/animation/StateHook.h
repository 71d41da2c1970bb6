#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Macros.h"

/// Lets an animator's states name a hook. Write it in the `korvane` namespace of the hook's source file.
#define KORVANE_STATE_HOOK(Type)                                             \
    [[maybe_unused]] static const bool KORVANE_JOIN(kRegistered, __LINE__) = \
        StateHook::Register(#Type, std::make_unique<Type>())

namespace korvane {

class Animator;

/// Hears of an animator entering and leaving the states that list it, at the moment a transition begins. One instance
/// serves every animator. A reset of the animator leaves no state.
class StateHook {
public:
    virtual ~StateHook() = default;

    virtual void OnStateEnter(Animator&) const {}
    virtual void OnStateExit(Animator&) const {}

    /// Throws a `Fault` when there is none of that name.
    static const StateHook& Require(std::string_view name);
    static bool Register(std::string_view name, std::unique_ptr<StateHook> hook);
};

}  // namespace korvane
