#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Fault.h"
#include "platform/core/Ref.h"

namespace korvane {

/// An event with a typed payload. A connection ends with its owner, so a class-wide signal needs no `Global`.
/// Handlers run in the order they joined; they may connect, disconnect and raise, and a fault in one spares the rest.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Connect(Referable& owner, Handler handler) {
        Rebuild(nullptr).push_back(std::make_shared<Connection>(Connection{owner, std::move(handler)}));
    }

    template <class Owner, class Class, class Result, class... Parameters>
    void Connect(Owner& owner, Result (Class::*method)(Parameters...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Ends every connection of `owner`.
    void Disconnect(Referable& owner) { Rebuild(&owner); }

    void Raise(Args... args) const {
        const auto snapshot = connections;
        if (!snapshot) return;
        for (const auto& connection : *snapshot) {
            if (connection->owner) CatchFaults("a signal's handler", [&] { connection->handler(args...); });
        }
    }

private:
    struct Connection {
        Ref<Referable> owner;
        Handler handler;
    };
    using Connections = std::vector<std::shared_ptr<Connection>>;

    /// A `Raise` in progress keeps walking the list that it began with.
    Connections& Rebuild(const Referable* leaving) {
        const auto before = std::exchange(connections, std::make_shared<Connections>());
        if (!before) return *connections;
        for (const auto& connection : *before) {
            if (connection->owner.Get() == leaving) connection->owner = nullptr;
            if (connection->owner) connections->push_back(connection);
        }
        return *connections;
    }

    std::shared_ptr<Connections> connections;
};

}  // namespace korvane
