#pragma once

#include <string_view>
#include <vector>

#include "state/Identifiers.h"

namespace korvane {

/// In English. Scripts know each by its index.
std::vector<std::string_view> ObjectivesOf(AllMissions mission);

}  // namespace korvane
