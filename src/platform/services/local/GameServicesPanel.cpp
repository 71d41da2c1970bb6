/*
 * Fills the rows of the leaderboard and achievement panels. Each row looks up its id in the
 * settings and reads the matching value from LocalGameServices once, on creation, so a later
 * report does not change a row already shown.
 */
#include "platform/services/local/GameServicesPanel.h"

#include <cctype>

#include "platform/scene/Registration.h"
#include "platform/services/local/LocalGameServices.h"
#include "platform/storage/Settings.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Label.h"

namespace korvane {

KORVANE_COMPONENT(GameServicesPanel, OPERATIONS(Close));
KORVANE_COMPONENT(GameServicesRow, FIELDS(setting, score, divisor, unit, locked, unlocked));

namespace {

/// A unit of letters is a word of the player's language, and stands apart from the number.
std::string ShownUnit(const std::string& unit) {
    // The test for an empty unit must come first, as front() needs a character. A sign such as "%"
    // stays against the number.
    if (unit.empty() || !std::isalpha(static_cast<unsigned char>(unit.front()))) return unit;
    return " " + Localisation::Translate(unit);
}

}  // namespace

void GameServicesRow::OnCreate() {
    const LocalGameServices& services = LocalGameServices::Instance();
    const std::string& id = Settings::Text(setting);
    // A row with a score label is a board, and its achievement fields are not touched. The
    // division drops the remainder: a best of 7599 with divisor 100 and unit "%" reads "75%".
    if (score) {
        const auto best = services.scores.find(id);
        score->text =
            best == services.scores.end() ? "-" : fmt::format("{}{}", best->second / divisor, ShownUnit(unit));
        return;
    }
    // An achievement without any report counts as locked; contains() guards at(), which would
    // throw for it.
    const bool earned = services.progress.contains(id) && services.progress.at(id) >= 100;
    locked->SetActive(!earned);
    unlocked->SetActive(earned);
}

}  // namespace korvane
