/*
 * Splits text into lines first and then each line into cleaned fields. Because quotes are looked
 * at only within a line, a line break ends the line even inside quotes.
 */
#include "platform/storage/Csv.h"

#include <algorithm>

namespace korvane {
namespace {

std::string CleanField(std::string_view field) {
    while (field.starts_with('"')) field.remove_prefix(1);
    while (field.ends_with('"')) field.remove_suffix(1);
    std::string cleaned(field);
    std::erase(cleaned, '\\');
    return cleaned;
}

CsvLine SplitFields(std::string_view line) {
    CsvLine fields;
    auto quotesAhead = std::ranges::count(line, '"');
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        // An odd number of quotes still ahead means this comma is inside a pair. In "a,b",c the
        // first comma has one ahead and is kept; the second has none and splits.
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        fields.push_back(CleanField(line.substr(start, i - start)));
        start = i + 1;
    }
    fields.push_back(CleanField(line.substr(start)));
    return fields;
}

}  // namespace

std::vector<CsvLine> ReadCsv(std::string_view text) {
    std::vector<CsvLine> lines;
    while (!text.empty()) {
        const size_t length = std::min(text.find_first_of("\r\n"), text.size());
        if (length > 0) lines.push_back(SplitFields(text.substr(0, length)));
        // For CR LF this removes the CR, and the LF then yields an empty line, which is dropped.
        // The bound matters when the last line has no line end.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return lines;
}

}  // namespace korvane
