#pragma once

#include <string_view>

#include "platform/core/Json.h"

/// What the stand-ins keep in the user's folder. None of it is worth disturbing the player for.
namespace korvane {

/// Null when the file is missing or damaged.
Json ReadStandInFile(std::string_view name);
/// Answers whether it could; a failure is logged.
bool WriteStandInFile(std::string_view name, std::string_view bytes);

}  // namespace korvane
