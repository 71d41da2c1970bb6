/*
 * Lets a driver command read, set and call the members of a live component by name. An address is
 * split into a component and a member, and the component's type information finds the field or
 * operation. The words that follow become JSON values, and the answer goes back as JSON too. An
 * address without a dot is a Fault wherever a member is needed.
 */
#include "drive/Command.h"
#include "drive/Lookup.h"
#include "platform/scene/Action.h"
#include "platform/scene/ComponentType.h"

namespace korvane::drive {
namespace {

/// Every component's own switch can be read and set under this name.
constexpr std::string_view kEnabled = "enabled";

// Refers to the component without owning it, so it is meant to last no longer than the command
// that made it.
struct Member {
    Component& component;
    std::string name;
};

Member RequireMember(const std::string& address) {
    // The last dot is the one that divides, so an object's name may have dots of its own:
    // `Crate.2:Door.angle` gives `Crate.2:Door` and `angle`.
    const size_t dot = address.rfind('.');
    if (dot == address.npos) throw Fault("Expected Component.name or Object:Component.name, not '{}'", address);
    return {RequireComponent(address.substr(0, dot)), address.substr(dot + 1)};
}

Json ValueOf(const Member& field) {
    // The switch is read through the component itself, before the type is asked for a field.
    if (field.name == kEnabled) return field.component.IsEnabled();
    return field.component.Type().RequireField(field.name).Get(&field.component);
}

Json AllFields(Component& component) {
    Json fields = {{kEnabled, component.IsEnabled()}};
    for (const FieldInfo& field : component.Type().fields) fields[std::string(field.name)] = field.Get(&component);
    return fields;
}

std::vector<Json> ValuesAfterFirst(const Arguments& arguments) {
    std::vector<Json> values;
    for (int i = 1; i < arguments.Count(); ++i) values.push_back(ValueOfWord(arguments[i]));
    return values;
}

Json GetField(Driver&, const Arguments& arguments) {
    const std::string& address = arguments[0];
    // Whichever comes last, dot or colon, decides: `Crate.2:Door` ends in a component and lists
    // all its fields, while `Crate.2:Door.angle` reads one. A bare `Door` has neither and also
    // lists them all.
    const size_t last = address.find_last_of(".:");
    const bool namesField = last != address.npos && address[last] == '.';
    return {{"value", namesField ? ValueOf(RequireMember(address)) : AllFields(RequireComponent(address))}};
}

/// Several words make a list: `set Camera.position 1 2 3`.
Json SetField(Driver&, const Arguments& arguments) {
    const Member member = RequireMember(arguments[0]);
    const std::vector<Json> values = ValuesAfterFirst(arguments);
    // One word stays a plain value, so `set Door.angle 30` passes 30 and not a list of one.
    const Json value = values.size() == 1 ? values.front() : Json(values);
    if (member.name == kEnabled) {
        member.component.SetEnabled(FromJson<bool>(value));
    } else {
        const FieldInfo& field = member.component.Type().RequireField(member.name);
        // A text field gets the single word just as it was typed, so `12` arrives as text and not
        // as whatever ValueOfWord makes of it.
        const bool takesWordAsItIs = *field.type == typeid(std::string) && values.size() == 1;
        SceneContext context;
        field.Set(&member.component, takesWordAsItIs ? Json(arguments[1]) : value, context);
    }
    // The value is read back from the component, so the answer shows what it holds now and not
    // what was asked for.
    return {{"value", ValueOf(member)}};
}

Json CallOperation(Driver&, const Arguments& arguments) {
    const Member member = RequireMember(arguments[0]);
    SceneContext context;
    const OperationInfo& operation = member.component.Type().RequireOperation(member.name);
    const Json result = operation.Bind(ValuesAfterFirst(arguments), context)(member.component);
    // An operation with a null result answers without a "value" entry.
    return result.is_null() ? Json() : Json{{"value", result}};
}

}  // namespace

KORVANE_COMMAND("get Component.field", GetField);
KORVANE_COMMAND("set Component.field VALUE...", SetField);
KORVANE_COMMAND("call Component.Operation [ARG]...", CallOperation);

}  // namespace korvane::drive
