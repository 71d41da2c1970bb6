#pragma once

#include <nlohmann/json.hpp>

namespace korvane {

/// Keys keep the order in which they were written.
using Json = nlohmann::ordered_json;

}  // namespace korvane

// Compiled once, in Json.cpp; this halves the time that a component's file takes.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;
