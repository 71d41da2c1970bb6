/*
 * Walks the labels below the scene's roots, translates the terms that the localisation knows, and
 * writes the rows as one CSV file.
 */
#include "drive/LocalizationCSVGenerator.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Label.h"

namespace korvane::drive {
namespace {

// A comma ends each translation, so the term lands in the last column. With one language, "Go,
// now" translated as "Los, jetzt" loses the comma in its translation and ends as the quoted "Go,
// now".
std::string Row(const std::string& term, std::span<const std::string_view> languages) {
    std::string row;
    for (const std::string_view language : languages)
        row += Replace(Localisation::Translate(term, language), ",", " ") + ",";
    // The term is the key, so it keeps its commas and is quoted instead.
    return row + (Contains(term, ",") ? '"' + term + '"' : term) + "\n";
}

}  // namespace

Path LocalizationCSVGenerator::Write(const Path& dataFolder) const {
    std::string table = Localisation::HeaderLine() + "\n";
    for (const SceneObject* root : Scenes::Roots()) {
        for (const Ref<Label>& label : root->GetAllInChildren<Label>(Inactive::Include)) {
            // NoOfLanguages must lie between 0 and the size of kLanguages, as first() requires.
            // Labels that share a term each add a row.
            if (Localisation::HasTerm(label->term))
                table += Row(label->term, std::span(kLanguages).first(NoOfLanguages));
        }
    }
    const Path path = dataFolder / "Resources" / kLocalisationTable;
    WriteFile(path, table + "\n");
    Log::Info("CSV Saved Successfully To Path = {}", path.string());
    return path;
}

}  // namespace korvane::drive
