/*
 * Turns an `animator` description into state machine data: the parameters, then the layer written
 * directly in the animator, then those under `layers`, and last the variants. Conditions and
 * transitions refer to parameters and states by index, so parameters must be read before the
 * layers that test them, and states keep their written order. A transition may name a state that
 * comes later, because names are looked up in the description and not among the states read so
 * far.
 */
#include "bake/animation/MachineBaker.h"

#include <algorithm>

#include "platform/animation/StateHook.h"
#include "platform/core/Strings.h"

namespace korvane::bake {
namespace {

using Machine = StateMachineData;
using Test = Machine::Condition::Test;

constexpr float kUsualFade = 0.15f;
constexpr std::pair<std::string_view, Test> kTests[] = {
    {"==", Test::OneOf},  {"in", Test::OneOf},  {"!=", Test::NoneOf}, {"<", Test::Less},
    {">", Test::Greater}, {"<=", Test::AtMost}, {">=", Test::AtLeast}};

std::vector<Node> ListOrNothing(const Node& node) { return node ? node.OneOrMany() : std::vector<Node>{}; }

// A parameter holds a number, so a switch starts as 1 or 0. A trigger starts at 0 and is marked by
// the last member.
Machine::Parameter ReadParameter(const Node::Entry& entry) {
    if (entry.value.Text() == "trigger") return {entry.key, 0, true};
    return {entry.key, entry.value.IsNumber() ? entry.value.As<float>() : entry.value.As<bool>(), false};
}

int ParameterNamed(const Machine& machine, const std::string& name, const Node& origin) {
    const std::optional<int> index = machine.FindParameter(name);
    if (!index) origin.Fail("there is no parameter \"{}\"", name);
    return *index;
}

// `armed` becomes `NoneOf` {0} and `not armed` becomes `OneOf` {0}, so any value but zero counts
// as true. `mode in 1 2` becomes `OneOf` {1, 2}.
Machine::Condition ReadCondition(const Machine& machine, const Node& text) {
    const std::vector<std::string> words = text.Check([&] { return SplitWords(text.Text()); });
    if (words.size() == 1) return {ParameterNamed(machine, words[0], text), Test::NoneOf, {0}};
    if (words.size() == 2 && words[0] == "not") return {ParameterNamed(machine, words[1], text), Test::OneOf, {0}};

    // The size check keeps `words[1]` in range and ensures that at least one value follows the
    // operator.
    const auto test =
        std::ranges::find_if(kTests, [&](const auto& entry) { return words.size() > 2 && entry.first == words[1]; });
    if (test == std::end(kTests)) text.Fail("expected a condition such as `name`, `not name` or `name == 2`");
    Machine::Condition condition{ParameterNamed(machine, words[0], text), test->second, {}};
    for (const std::string& word : std::span(words).subspan(2)) {
        const std::optional<float> value = ParseFloat(word);
        if (!value) text.Fail("\"{}\" is not a number", word);
        condition.values.push_back(*value);
    }
    return condition;
}

class LayerReader {
public:
    LayerReader(const Machine& machine, const ClipSetData& clips, const Node& layer)
        : machine(machine), clips(clips), layer(layer), states(layer["states"]) {}

    std::vector<Machine::State> Read() const {
        std::vector<Machine::State> result;
        for (const Node::Entry& entry : states.Entries()) result.push_back(ReadState(entry.key, entry.value));
        if (result.empty()) layer.Fail("an animator needs `states`");
        return result;
    }

private:
    // The index is the place in `states`. It fits the baked list because `Read` adds one state for
    // each entry, in the same order.
    int StateNamed(const Node& name) const {
        const auto found = std::ranges::find(states.Entries(), name.Text(), &Node::Entry::key);
        if (found == states.Entries().end()) name.Fail("there is no state \"{}\"", name.Text());
        return static_cast<int>(found - states.Entries().begin());
    }

    Machine::Transition ReadTransition(const Node& description) const {
        description.AllowOnly({"to", "when", "after", "fade", "except"});
        Machine::Transition transition;
        transition.to = StateNamed(description["to"]);
        // The transition's own fade wins, then its layer's, then 0.15. A layer under `layers` does
        // not take over the animator's fade.
        transition.fade = description["fade"].Or(layer["fade"].Or(kUsualFade));
        // The default depends on `when`: 0 with a condition, 1 without, so a transition that
        // states neither is not left with no condition and no delay.
        transition.after = description["after"].Or(description["when"] ? 0.f : 1.f);
        for (const Node& text : ListOrNothing(description["when"]))
            transition.conditions.push_back(ReadCondition(machine, text));
        return transition;
    }

    // Tells whether a transition under `any` applies to this state. With `to: Hit` and `except:
    // Dead`, it is left out of Hit and Dead and goes into all the others.
    bool LeadsFrom(const Node& anyTransition, const std::string& state) const {
        bool leads = anyTransition["to"].Text() != state;
        for (const Node& excepted : ListOrNothing(anyTransition["except"])) {
            // Looking the name up through `StateNamed` makes a misspelt exception fail instead of
            // being ignored, and the loop runs to its end so that each name is checked.
            leads &= states.Entries()[StateNamed(excepted)].key != state;
        }
        return leads;
    }

    Machine::State ReadState(const std::string& name, const Node& description) const {
        description.AllowOnly({"clip", "speed", "stagger", "hooks", "go"});
        Machine::State state;
        state.name = name;
        // Without `clip` the state plays the clip of its own name; with a null one it has no clip,
        // and the check below is skipped.
        state.clip = !description["clip"] ? name : description["clip"].IsNull() ? "" : description["clip"].Text();
        if (!state.clip.empty()) description.Check([&] { clips.Require(state.clip); });
        state.speed = description["speed"].Or(1.f);
        state.stagger = description["stagger"].Or(false);
        for (const Node& hook : ListOrNothing(description["hooks"])) {
            hook.Check([&] { StateHook::Require(hook.Text()); });
            state.hooks.push_back(hook.Text());
        }
        // These are copied into each state they lead from, ahead of the state's own under `go`.
        for (const Node& transition : ListOrNothing(layer["any"])) {
            if (LeadsFrom(transition, name)) state.transitions.push_back(ReadTransition(transition));
        }
        for (const Node& transition : ListOrNothing(description["go"]))
            state.transitions.push_back(ReadTransition(transition));
        return state;
    }

    const Machine& machine;
    const ClipSetData& clips;
    Node layer;
    Node states;
};

}  // namespace

StateMachineData BakeMachine(const Node& written, const ClipSet& clips) {
    // A bare name such as `Idle` is short for a single state of that name with nothing else set,
    // which then plays the clip `Idle`.
    const Node animator =
        written.IsScalar() ? Node::From({{"states", {{written.Text(), Json::object()}}}}, written) : written;
    animator.AllowOnly({"parameters", "states", "any", "fade", "layers", "variants"});

    Machine machine;
    const Node parameters = animator["parameters"];
    for (const Node::Entry& entry : parameters.Entries()) machine.parameters.push_back(ReadParameter(entry));
    machine.layers.push_back(LayerReader(machine, *clips, animator).Read());
    for (const Node& layer : ListOrNothing(animator["layers"])) {
        layer.AllowOnly({"states", "any", "fade"});
        machine.layers.push_back(LayerReader(machine, *clips, layer).Read());
    }
    if (const Node variants = animator["variants"]) {
        variants.AllowOnly({"by", "files"});
        machine.variantParameter = ParameterNamed(machine, variants["by"].Text(), variants["by"]);
        machine.variants = variants["files"].As<std::vector<ClipSet>>();
    }
    // The list of variants is not left empty: without any written, it holds the file's own clips.
    if (machine.variants.empty()) machine.variants.push_back(clips);
    return machine;
}

}  // namespace korvane::bake
