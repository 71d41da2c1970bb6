#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

using CsvLine = std::vector<std::string>;

/// Splits comma-separated text into lines of fields, the header line first. Lines end with CR, LF or both, and empty
/// ones are dropped. A comma inside double quotes does not split. Fields lose their outer quotes and all backslashes.
std::vector<CsvLine> ReadCsv(std::string_view text);

}  // namespace korvane
