#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace korvane {

/// The table's language columns, in order. "Term" follows them.
inline constexpr std::array<std::string_view, 11> kLanguages = {"English",    "Arabic",   "French",  "Russian",
                                                                "Chinese",    "Japanese", "Persian", "Spanish",
                                                                "Portuguese", "German",   "Turkish"};
inline constexpr std::string_view kLocalisationTable = "KORVANELocalizationFile.csv";

/// The interface's language, and the translations of its labels.
namespace Localisation {

/// One of kLanguages.
const std::string& Current();
/// The player's choice, which is kept between runs. False, with nothing changed, for a name that is no language.
bool SetLanguage(std::string_view language);
/// The language to use for as long as the player has chosen none.
void SetDefaultLanguage(std::string_view language);
Signal<>& Changed();

/// The term itself in English, and when the table lacks it.
std::string Translate(std::string_view term);
std::string Translate(std::string_view term, std::string_view language);
bool HasTerm(std::string_view term);

/// The first line of the table.
std::string HeaderLine();

}  // namespace Localisation

}  // namespace korvane
