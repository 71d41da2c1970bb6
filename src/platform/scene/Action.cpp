/*
 * Turns the text that content binds to a control into functions to run later. Reading splits each
 * text into a CallText, then ObjectCall or ComponentCall looks up the operation and as much of the
 * target and arguments as can be known by then. Unknown operations therefore fault while the
 * content is read, not when the control is used. Run only invokes the stored functions, in the
 * order they were written.
 */
#include "platform/scene/Action.h"

#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace korvane {
namespace {

using Runner = std::function<void(const Json& eventValue)>;

/// "Type.Operation argument... @path"
struct CallText {
    explicit CallText(std::string_view text) {
        // The last " @" starts the path, so an earlier one stays among the arguments. "Object.Hide
        // @Shop/Confirm" gives the type "Object", the operation "Hide" and the path
        // "Shop/Confirm".
        const size_t at = text.rfind(" @");
        if (at != text.npos) path = Trim(text.substr(at + 2));
        const std::vector<std::string> words = SplitWords(text.substr(0, at));
        // An empty text has no first word to search, so it is treated like a word without a dot.
        const size_t dot = words.empty() ? text.npos : words[0].find('.');
        if (dot == text.npos) ThrowExpected("Component.Operation", text);
        type = words[0].substr(0, dot);
        operation = words[0].substr(dot + 1);
        std::transform(words.begin() + 1, words.end(), std::back_inserter(arguments), ValueOfWord);
    }

    std::string type, operation, path;
    std::vector<Json> arguments;
};

Runner ObjectCall(const CallText& call, FieldContext& context) {
    using Operation = void (*)(SceneObject&, const Json&);
    static const StringMap<Operation> kOperations = {
        {"Show", [](SceneObject& object, const Json&) { object.SetActive(true); }},
        {"Hide", [](SceneObject& object, const Json&) { object.SetActive(false); }},
        {"Toggle", [](SceneObject& object, const Json&) { object.SetActive(!object.IsActiveSelf()); }},
        {"SetActive", [](SceneObject& object, const Json& on) { object.SetActive(FromJson<bool>(on)); }},
        {"Destroy", [](SceneObject& object, const Json&) { object.Destroy(); }},
    };
    const auto found = kOperations.find(call.operation);
    if (found == kOperations.end()) throw Fault("Object has no operation \"{}\"", call.operation);

    // A written argument is converted now, so a bad one faults during reading. Null stands for
    // none written, and the event's value takes its place: "Object.SetActive" follows a toggle,
    // while "Object.SetActive false" ignores it.
    const Json written = call.arguments.empty() ? Json() : Json(FromJson<bool>(call.arguments[0]));
    const Ref<SceneObject> target = context.Link(call.path.empty() ? "." : call.path);
    return [=, operation = found->second](const Json& eventValue) {
        operation(*target, written.is_null() ? eventValue : written);
    };
}

/// Answers the component to call at the time of the call.
std::function<Component&()> TargetOf(const ComponentType& type, const std::string& path, FieldContext& context) {
    const SceneObject* object = path.empty() ? context.Nearest(type) : &context.Link(path);
    if (!object) {
        // Nothing was found near the control, so the search is repeated at each call; the
        // component may come into the scene after this binding, or be replaced.
        return [&type]() -> Component& {
            const std::vector<Component*>& all = ComponentsOfType(type);
            if (all.empty()) throw Fault("the scene has no {}", type.name);
            return *all.front();
        };
    }
    // With an object at hand, a missing component is reported while reading instead of at the
    // first call.
    const Ref<Component> component = ComponentOf(*object, type);
    if (!component) throw Fault("\"{}\" carries no {}", object->FullPath(), type.name);
    return [component]() -> Component& { return *component; };
}

Runner ComponentCall(const CallText& call, FieldContext& context) {
    const ComponentType& type = ComponentType::Require(call.type);
    const OperationInfo& operation = type.RequireOperation(call.operation);
    const auto target = TargetOf(type, call.path, context);

    // For an operation with one parameter, "Select 3" is complete (1 + 1 is not 1) and is bound
    // once, here. "Select" alone lacks exactly one (0 + 1 is 1) and waits for the event's value.
    // Any other count also goes to Bind here.
    if (std::ssize(call.arguments) + 1 != operation.parameterCount) {
        return [target, bound = operation.Bind(call.arguments, context)](const Json&) { bound(target()); };
    }
    return [target, &operation, written = call.arguments](const Json& eventValue) {
        std::vector<Json> arguments = written;
        arguments.push_back(eventValue);
        // The context of the reading may be gone by the time of the call, so it is not captured
        // and a plain one serves instead.
        FieldContext plain;
        operation.Bind(arguments, plain)(target());
    };
}

}  // namespace

void Action::Run(const Json& eventValue) const {
    // A copy, since a call may rebind the control.
    for (const Call& call : std::vector(calls)) CatchFaults(call.operation, [&] { call.run(eventValue); });
}

std::vector<std::string> Action::Operations() const {
    std::vector<std::string> names;
    for (const Call& call : calls) names.push_back(call.operation);
    return names;
}

void FieldCodec<Action>::Read(Action& field, const Json& value, FieldContext& context) {
    // Cleared first, so that reading null leaves an action without calls and reading twice does
    // not add up.
    field.calls.clear();
    if (value.is_null()) return;
    for (const Json& text : value.is_array() ? value : Json::array({value})) {
        const CallText call(FromJson<std::string>(text));
        // "Object" is taken as the scene object itself before any component type is looked up.
        field.calls.push_back({call.type + "." + call.operation,
                               call.type == "Object" ? ObjectCall(call, context) : ComponentCall(call, context)});
    }
}

// Gives only the names; arguments and paths are not kept, so the result does not rebuild the
// action.
Json FieldCodec<Action>::Write(const Action& field) { return field.Operations(); }

// 3, true and [1,2] become a number, a boolean and a list; Shop is not valid JSON and stays a
// text. A quoted "3" is the text 3.
Json ValueOfWord(const std::string& word) {
    const Json value = Json::parse(word, nullptr, /*allow_exceptions=*/false);
    return value.is_discarded() ? Json(word) : value;
}

}  // namespace korvane
