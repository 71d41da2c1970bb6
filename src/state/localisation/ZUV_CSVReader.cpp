/*
 * Loads a table asset and turns each line after the header into a map from column name to field.
 */
#include "state/localisation/ZUV_CSVReader.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/storage/Csv.h"

namespace korvane {

std::vector<ZUV_CSVReader::Row> ZUV_CSVReader::Read(std::string_view file) {
    const std::string path = std::string(file) + ".csv";
    if (const auto text = Assets::TryRead(path)) return Parse(*text);
    Log::Error("{} is missing", path);
    return {};
}

std::vector<ZUV_CSVReader::Row> ZUV_CSVReader::Parse(std::string_view text) {
    std::vector<CsvLine> lines = ReadCsv(text);
    std::vector<Row> rows;
    // Starting at 1 skips the header, and for an empty table the loop never runs, so `front` is
    // not called on an empty list.
    for (size_t i = 1; i < lines.size(); ++i) {
        const CsvLine& header = lines.front();
        CsvLine& fields = lines[i];
        if (fields.front().empty()) continue;
        Row& row = rows.emplace_back();
        // Stops at the shorter of the two lines, so fields beyond the last named column are
        // dropped.
        for (size_t j = 0; j < header.size() && j < fields.size(); ++j) row[header[j]] = std::move(fields[j]);
    }
    return rows;
}

}  // namespace korvane
