#pragma once

#include <string>
#include <variant>

namespace korvane {

/// What is stored under a preference key; `std::monostate` when the key is absent.
using PreferenceValue = std::variant<std::monostate, int, float, std::string>;

}  // namespace korvane
