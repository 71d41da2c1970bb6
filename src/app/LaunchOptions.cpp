/*
 * Turns the command line into LaunchOptions with the CLI11 parser. Each option is registered with
 * a callback or a target field, and parsing then writes the values straight into the caller's
 * options. Fields whose option is absent keep what the caller put there.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "platform/core/Fault.h"
#include "platform/core/Strings.h"

namespace korvane {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& size, LaunchOptions& options) {
    const std::vector<std::string> sides = Split(size, 'x');
    const auto side = [&](size_t index) {
        // Any text without exactly two sides counts as 0 pixels, which is below the smallest side,
        // so "1280" and "1x2x3" end in the same message as "10x720".
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
        throw Fault("--size takes WIDTHxHEIGHT, each from {} to {}, not '{}'", kSmallestSide, kLargestSide, size);
    };
    options.width = side(0);
    options.height = side(1);
}

}  // namespace

bool ReadCommandLine(int argc, char** argv, const std::string& description, LaunchOptions& options,
                     const std::vector<ExtraOption>& extras) {
    CLI::App parser(description);
    const auto add = [&](const ExtraOption& option) {
        return parser.add_option_function<std::string>(option.name, option.read, option.help);
    };
    add({"--data", "The user's folder, for the save and settings.yaml", [&](auto& path) { options.data = path; }});
    add({"--assets", "The folder of baked assets", [&](auto& path) { options.assets = path; }});
    add({"--size", "The screen, as WIDTHxHEIGHT", [&](auto& size) { ReadSize(size, options); }});
    // Each --set takes one value, so a word after it is not swallowed as a second setting.
    parser.add_option("--set", options.settings, "A setting, as KEY=VALUE; may be repeated")->allow_extra_args(false);
    for (const ExtraOption& extra : extras) add(extra);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return false;
    } catch (const CLI::ParseError& error) {
        throw Fault("{} (see --help)", error.what());
    }
    return true;
}

}  // namespace korvane
