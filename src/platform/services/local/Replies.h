#pragma once

#include <functional>

#include "platform/core/Ref.h"

namespace korvane {

/// A real service never answers inside the call, so neither does a stand-in. Runs `reply` at the start of the next
/// frame, after the replies posted before it, unless `owner` has gone.
void PostReply(Ref<Referable> owner, std::function<void()> reply);

}  // namespace korvane
