#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// Reads a comma-separated table whose first line names its columns.
class ZUV_CSVReader {
public:
    using Row = std::map<std::string, std::string, std::less<>>;

    /// The rows of the asset `file` + ".csv"; none, and an error in the log, when it is missing.
    static std::vector<Row> Read(std::string_view file);

    /// A line whose first field is empty is no row. A short line lacks its last columns.
    static std::vector<Row> Parse(std::string_view text);
};

}  // namespace korvane
