/*
 * Holds the build's bundle code and version as compile-time text, not numbers.
 */
#pragma once

#include <string_view>

namespace korvane {

struct CurrentBundleCode {
    static constexpr std::string_view bundleCode = "12";
};

struct CurrentBundleVersion {
    static constexpr std::string_view version = "1.3";
};

}  // namespace korvane
