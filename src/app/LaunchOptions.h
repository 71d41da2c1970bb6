#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"

namespace korvane {

struct LaunchOptions {
    Path data;    ///< the user's folder; empty for a temporary one
    Path assets;  ///< empty for the one beside the program
    int width = 1280;
    int height = 720;
    std::vector<std::string> settings;  ///< each "KEY=VALUE"
    uint64_t seed = 1;
};

/// An option that only one program has. `read` throws a `Fault` for a value that it refuses.
struct ExtraOption {
    std::string name;
    std::string help;
    std::function<void(const std::string& value)> read;
};

/// Reads --data, --assets, --size, --set and the extras. Answers false when it printed the help in their place.
/// Throws a `Fault` on a bad option.
bool ReadCommandLine(int argc, char** argv, const std::string& description, LaunchOptions& options,
                     const std::vector<ExtraOption>& extras = {});

}  // namespace korvane
