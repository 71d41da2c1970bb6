/*
 * Finds translations in a CSV table, keyed by the column that follows the languages, and keeps
 * track of the current language. A language's column is its place in kLanguages, so the two orders
 * must agree. SetLanguage stores the choice as a preference, while SetDefaultLanguage changes only
 * the current language.
 */
#include "platform/text/Localisation.h"

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/core/Global.h"
#include "platform/core/Strings.h"
#include "platform/storage/Csv.h"
#include "platform/storage/Pref.h"

namespace korvane {
namespace {

const Pref<std::string> kChosenLanguage{"InterfaceLanguage"};

// An unknown name gives kLanguages.size(), which is the column of the terms, so callers check
// IsLanguage before they index with it.
size_t ColumnOf(std::string_view language) { return std::ranges::find(kLanguages, language) - kLanguages.begin(); }

bool IsLanguage(std::string_view name) { return ColumnOf(name) < kLanguages.size(); }

struct TranslationTable {
    TranslationTable() {
        for (CsvLine& line : ReadCsv(Assets::Read(std::string(kLocalisationTable)))) {
            // With 11 languages a line needs at least 12 fields. Translate relies on this when it
            // indexes a row.
            if (line.size() <= kLanguages.size()) continue;
            // Copied out first, because the line is moved into the map together with its key.
            const std::string term = line[kLanguages.size()];
            rows.emplace(term, std::move(line));
        }
        // The header line was read like any other and would otherwise count as a term.
        rows.erase("Term");
    }

    StringMap<CsvLine> rows;
};

struct LanguageChoice {
    std::string current = IsLanguage(kChosenLanguage.Get()) ? kChosenLanguage.Get() : std::string(kLanguages.front());
    Signal<> changed;

    void SwitchTo(std::string_view language) {
        if (language == current) return;
        // Set before the signal is raised, so a listener that translates again gets the new
        // language.
        current = language;
        changed.Raise();
    }
};

Global<TranslationTable> table;
Global<LanguageChoice> choice;

}  // namespace

const std::string& Localisation::Current() { return choice->current; }

bool Localisation::SetLanguage(std::string_view language) {
    if (!IsLanguage(language)) return false;
    const std::string chosen(language);  // it may be the text of a label that is about to change
    choice->SwitchTo(chosen);
    // Stored even if the language was already current, so that picking the default also counts as
    // a choice.
    kChosenLanguage.Set(chosen);
    SavePreferences();
    return true;
}

void Localisation::SetDefaultLanguage(std::string_view language) {
    // Tests the stored preference, as `current` does not tell a choice from a default.
    if (IsLanguage(language) && !IsLanguage(kChosenLanguage.Get())) choice->SwitchTo(language);
}

Signal<>& Localisation::Changed() { return choice->changed; }

std::string Localisation::Translate(std::string_view term) { return Translate(term, Current()); }

std::string Localisation::Translate(std::string_view term, std::string_view language) {
    if (language == kLanguages.front() || !IsLanguage(language)) return std::string(term);
    const auto row = table->rows.find(term);
    return row == table->rows.end() ? std::string(term) : row->second[ColumnOf(language)];
}

bool Localisation::HasTerm(std::string_view term) { return table->rows.contains(term); }

std::string Localisation::HeaderLine() { return Join({kLanguages.begin(), kLanguages.end()}, ",") + ",Term"; }

}  // namespace korvane
