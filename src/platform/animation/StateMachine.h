#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/Clip.h"

namespace korvane {

/// An animator's states and transitions. Parameters and states are referred to by their place in their lists.
struct StateMachineData {
    static constexpr std::string_view kFolder = "animations", kExtension = ".machine";
    static constexpr bool kPreload = true;
    static StateMachineData Load(std::string_view bytes);
    std::string Save() const;

    /// Whatever its type, a parameter is held as a number.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        enum class Test { OneOf, NoneOf, Less, Greater, AtMost, AtLeast };

        int parameter = 0;
        Test test = Test::OneOf;
        std::vector<float> values;

        bool Holds(float value) const;
    };

    struct Transition {
        int to = 0;
        float fade = 0;
        /// The share of the state's clip that must have played.
        float after = 0;
        std::vector<Condition> conditions;
    };

    struct State {
        std::string name;
        /// Empty for none.
        std::string clip;
        float speed = 1;
        /// Each object starts the clip at a different point, so that a crowd does not move as one.
        bool stagger = false;
        std::vector<std::string> hooks;
        /// In the order in which they are tried, those from any state included.
        std::vector<Transition> transitions;
    };

    std::optional<int> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    /// The states of each layer, from the bottom up. A layer starts in its first.
    std::vector<std::vector<State>> layers;
    /// Where the clips come from: the first, or the one that the parameter `variantParameter` picks.
    std::vector<ClipSet> variants;
    std::optional<int> variantParameter;
};

using StateMachine = Asset<StateMachineData>;

}  // namespace korvane
