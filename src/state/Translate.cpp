/*
 * Joins the game state's table to the current language, creating the state if needed.
 */
#include "state/Translate.h"

#include "platform/text/Localisation.h"
#include "state/GameState.h"

namespace korvane {

std::string Translate(std::string_view term) {
    return GameState::GetInstance().GetLocalizedString(term, Localisation::Current());
}

}  // namespace korvane
