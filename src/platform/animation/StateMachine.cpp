/*
 * Lists the fields of a state machine's records, and loads and saves the whole as MessagePack by
 * way of JSON. It also answers two questions about the loaded data: whether a condition holds for
 * a value, and at which index a parameter stands.
 */
#include "platform/animation/StateMachine.h"

#include <algorithm>

#include "platform/scene/Registration.h"

namespace korvane {

KORVANE_ENUM(StateMachineData::Condition::Test, OneOf, NoneOf, Less, Greater, AtMost, AtLeast);
KORVANE_RECORD(StateMachineData::Parameter, FIELDS(name, initial, isTrigger));
KORVANE_RECORD(StateMachineData::Condition, FIELDS(parameter, test, values));
KORVANE_RECORD(StateMachineData::Transition, FIELDS(to, fade, after, conditions));
KORVANE_RECORD(StateMachineData::State, FIELDS(name, clip, speed, stagger, hooks, transitions));
KORVANE_RECORD(StateMachineData, FIELDS(parameters, layers, variants, variantParameter));

StateMachineData StateMachineData::Load(std::string_view bytes) {
    auto machine = FromJson<StateMachineData>(Json::from_msgpack(bytes));
    for (const ClipSet& clips : machine.variants) clips.Shared();
    return machine;
}

std::string StateMachineData::Save() const {
    std::string bytes;
    Json::to_msgpack(WriteField(*this), bytes);
    return bytes;
}

// The first two tests search the whole list by exact equality; the others compare with its first
// value only, so they need one. With values 1 and 3, `OneOf` holds for 3, but `Less` fails for 2.
// On an empty list `NoneOf` holds and `OneOf` does not.
bool StateMachineData::Condition::Holds(float value) const {
    switch (test) {
        case Test::OneOf: return std::ranges::count(values, value) > 0;
        case Test::NoneOf: return std::ranges::count(values, value) == 0;
        case Test::Less: return value < values.front();
        case Test::Greater: return value > values.front();
        case Test::AtMost: return value <= values.front();
        case Test::AtLeast: return value >= values.front();
    }
    return false;
}

std::optional<int> StateMachineData::FindParameter(std::string_view name) const {
    // Of parameters that share a name, the first gives the index, which is good only while the
    // list keeps its order.
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return static_cast<int>(found - parameters.begin());
}

}  // namespace korvane
