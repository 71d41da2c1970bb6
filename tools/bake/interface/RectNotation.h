#pragma once

#include <string_view>

#include "platform/core/Json.h"

namespace korvane::bake {

/// Every field of a `Frame`, from the notation of docs/content/interface.md: "fill 24 12", "top-left 200 100%-40 at 20
/// 0". Throws a `Fault` that says what is wrong.
Json ReadRectNotation(std::string_view notation);

}  // namespace korvane::bake
