#pragma once

#include <string>

#include "platform/core/Signal.h"
#include "platform/net/Http.h"

namespace korvane {

/// How a web client announces a request's end: one event with the answer's body, another with the error.
using WebEvent = Signal<const std::string&>;

/// For a request that is done: raises `complete` with its body, or `failed` with its error. True when it failed.
///
///     const WebRequest request = Http::Get(url);
///     co_await request;
///     TellOutcome(request, getScoresComplete, getScoresFailed);
inline bool TellOutcome(const WebRequest& request, const WebEvent& complete, const WebEvent& failed) {
    if (request.Failed()) {
        failed.Raise(request.Error());
        return true;
    }
    complete.Raise(request.Body());
    return false;
}

}  // namespace korvane
