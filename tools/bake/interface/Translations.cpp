// Bakes content/tables/translations into the one localisation table, and checks that it has every label's term.
// The check is a job of its own, so that a new translation does not make every scene stale.

#include <set>

#include "bake/core/Job.h"
#include "bake/core/Recipe.h"
#include "bake/scene/Draft.h"
#include "platform/core/Strings.h"
#include "platform/storage/Csv.h"
#include "platform/text/Localisation.h"

namespace korvane::bake {
namespace {

// NoteUsedTerms leaves one file here for each source that has terms, and CheckUsedTerms reads them
// all.
const std::string kUsedTermsFolder = "work/terms";

// Gives the text as one cell of the table, in quotes only if it has a comma. Quotes inside the
// text pass in pairs, as in: the "old" mill.
std::string Cell(const std::string& text, const Node& origin) {
    if (text.empty()) origin.Fail("a translation is empty");
    const bool hasOuterQuote = text.front() == '"' || text.back() == '"';
    if (text.find_first_of("\r\n\\") != text.npos || hasOuterQuote || std::ranges::count(text, '"') % 2 != 0) {
        origin.Fail("the table cannot hold a line break, a backslash or that straight double quote: {}", text);
    }
    return Contains(text, ",") ? '"' + text + '"' : text;
}

std::string Row(const std::string& term, const Node& translations) {
    // One fewer than the languages, because the term itself is the text in one of them. In an
    // unquoted list, [Yes, sir] would count as two.
    if (translations.Items().size() != kLanguages.size() - 1) {
        translations.Fail("'{}' has {} translations instead of {}; a text with a comma needs quotes", term,
                          translations.Count(), kLanguages.size() - 1);
    }
    std::string row = Cell(term, translations);
    for (const Node& translation : translations.Items()) row += "," + Cell(translation.Text(), translation);
    // The term stands at both ends of its row: first as a text, and last as the key that
    // CheckUsedTerms looks up.
    return row + "," + Cell(term, translations) + "\n";
}

void BakeTable(Job& job) {
    std::string table = Localisation::HeaderLine() + "\n";
    std::set<std::string> terms;
    for (const std::string& file : job.ListContent("tables/translations")) {
        const Node document = job.Load(file);
        for (const auto& [term, translations] : document.Entries()) {
            // Made before the term is looked up, so that a repeated term is still checked,
            // although only its first row is kept.
            const std::string row = Row(term, translations);
            if (terms.insert(term).second) table += row;
        }
    }
    job.Write(std::string(kLocalisationTable), table);
}

void NoteUsedTerms(Draft& draft) {
    Json placeOfTerm = Json::object();
    draft.root.Visit([&](DraftObject& object) {
        const DraftComponent* label = object.Find("Label");
        const Node term = label ? label->fields["term"] : Node();
        // A term that several labels share keeps the place of the last one visited.
        if (term.IsScalar() && !term.Text().empty()) placeOfTerm[term.Text()] = term.Where();
    });
    if (!placeOfTerm.empty())
        draft.job.Write(kUsedTermsFolder + "/" + draft.job.Source() + ".json", placeOfTerm.dump());
}

// Compares what BakeTable and NoteUsedTerms have written, so it has to run after both.
void CheckUsedTerms(Job& job) {
    std::set<std::string> known;
    for (const CsvLine& line : ReadCsv(job.ReadAsset(std::string(kLocalisationTable)))) known.insert(line.back());
    // Gathers every failure before throwing, so that one run names all missing terms. The set
    // sorts them and drops repeats.
    std::set<std::string> failures;
    for (const std::string& file : job.ListAssets(kUsedTermsFolder)) {
        const Json placeOfTerm = Json::parse(job.ReadAsset(file));
        for (const auto& [term, place] : placeOfTerm.items()) {
            if (known.contains(term)) continue;
            failures.insert(
                fmt::format("{}: content/tables/translations lacks the term '{}'", place.get<std::string>(), term));
        }
    }
    if (!failures.empty()) throw ContentError(Join({failures.begin(), failures.end()}, "\n"));
}

}  // namespace

KORVANE_RECIPE(
    {.name = "translations", .folder = "", .code = {"tools/bake/interface/Translations.cpp"}, .run = BakeTable});
KORVANE_SCENE_PASS(NoteUsedTerms);
KORVANE_RECIPE({.name = "terms",
                .stage = Stage::Checks,
                .folder = "",
                .code = {"tools/bake/interface/Translations.cpp"},
                .run = CheckUsedTerms});

}  // namespace korvane::bake
