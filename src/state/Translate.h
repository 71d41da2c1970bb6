#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// An English text composed in code, in the current interface language: `GameState::GetLocalizedString` for short.
std::string Translate(std::string_view term);

}  // namespace korvane
