#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace korvane {

/// Parses JSON that came from outside. Nothing when it is malformed, or nested so deeply that using it could
/// overflow the stack.
std::optional<Json> ReadJson(std::string_view text);

/// One line of JSON. Invalid UTF-8 is replaced, never an error.
std::string WriteJson(const Json& value);

}  // namespace korvane
