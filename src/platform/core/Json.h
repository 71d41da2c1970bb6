#pragma once

#include <nlohmann/json.hpp>

namespace korvane {

/// Keys keep the order in which they were written.
using Json = nlohmann::ordered_json;

}  // namespace korvane
