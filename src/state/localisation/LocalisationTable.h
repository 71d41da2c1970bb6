#pragma once

#include <unordered_map>

#include "state/localisation/ZUV_CSVReader.h"

namespace korvane {

/// The translations of the texts that code composes, found by their English text.
class LocalisationTable {
public:
    LocalisationTable() = default;
    explicit LocalisationTable(std::vector<ZUV_CSVReader::Row> rows);

    /// Full stops and letter case do not matter in the search, and English answers the term without its full stops.
    /// A missing term or language is logged and answers the term as it is. Right-to-left texts stay in logical
    /// order: the label that shows them shapes them.
    std::string Lookup(std::string_view term, std::string_view language) const;

private:
    std::unordered_map<std::string, ZUV_CSVReader::Row> rowsByTerm;
};

}  // namespace korvane
