#pragma once

#include <string>
#include <vector>

#include "platform/core/Files.h"

namespace korvane::bake {

struct BakeOptions {
    /// The top of the checkout, whose sources the recipes depend on.
    Path checkout;
    Path content;
    Path assets;
    /// Empty for none.
    Path cache;
    int jobs = 1;
    /// When given, the bake knows only the recipes of these names.
    std::vector<std::string> recipes;
    /// When given, only the jobs whose recipe or file contains one of these run, and the others are left as they are.
    std::vector<std::string> only;
    bool verbose = false;
};

struct BakeResult {
    int jobsRun = 0;
    /// One line each, beginning with the file and the line.
    std::vector<std::string> errors;
};

/// Brings the assets up to date with the content. A stage with an error is the last to run.
BakeResult Bake(const BakeOptions& options);

}  // namespace korvane::bake
