#pragma once

#include <string>
#include <vector>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Fields.h"

namespace korvane {

/// What a control or an event does, as content binds it: one call or a list of calls.
///
///     onPress: GUIManager.OpenShop
///     onPress: [ShopManagerNew.Select 3, "Object.Hide @Shop/Confirm"]
///
/// Without `@path` the call goes to the nearest such component of the same file or, when the file has none, to the
/// first live one. `Object` has `Show`, `Hide`, `Toggle`, `SetActive` and `Destroy`, and is the control's own object
/// without a path. An operation that takes one argument more than is written gets the event's value.
class Action {
public:
    explicit operator bool() const { return !calls.empty(); }

    /// A fault in one call spares the rest.
    void Run(const Json& eventValue = {}) const;

    /// "Component.Operation" of each call.
    std::vector<std::string> Operations() const;

private:
    friend struct FieldCodec<Action>;

    struct Call {
        std::string operation;
        std::function<void(const Json& eventValue)> run;
    };

    std::vector<Call> calls;
};

KORVANE_FIELD_CODEC(Action);

/// A word of a call or of a driver's command as the value it looks like: a number, a boolean, a list or else a text.
Json ValueOfWord(const std::string& word);

}  // namespace korvane
