/*
 * Indexes the rows by their "Term" text in lower case without full stops, and puts each search
 * term into the same form before looking it up.
 */
#include "state/localisation/LocalisationTable.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace korvane {
namespace {

std::string WithoutDots(std::string_view text) {
    std::string stripped(text);
    std::erase(stripped, '.');
    return stripped;
}

}  // namespace

LocalisationTable::LocalisationTable(std::vector<ZUV_CSVReader::Row> rows) {
    for (auto& row : rows) {
        const auto term = row.find("Term");
        // The first of several rows with the same key wins; a row without a "Term" column is
        // skipped.
        if (term != row.end()) rowsByTerm.try_emplace(ToLower(WithoutDots(term->second)), std::move(row));
    }
}

std::string LocalisationTable::Lookup(std::string_view term, std::string_view language) const {
    if (term.empty()) return {};
    const std::string asked = WithoutDots(term);
    const auto row = rowsByTerm.find(ToLower(asked));
    if (row == rowsByTerm.end()) {
        Log::Info("LOCALIZATION KEY NOT FOUND = {}", asked);
        return std::string(term);
    }
    // "Mission Failed." answers "Mission Failed" here, keeping the caller's capitals, but only if
    // its row exists.
    if (language == "English") return asked;
    if (const auto cell = row->second.find(language); cell != row->second.end()) return cell->second;
    Log::Info("Language not found");
    return std::string(term);
}

}  // namespace korvane
