/*
 * Runs the driver as a console program: options are read first, since the Driver is built from
 * them, then each line of standard input is run as a command and answered with JSON on standard
 * output. The loop ends at the end of input or on a stop request, and the driver's Quit decides
 * the exit code.
 */
#include <charconv>
#include <iostream>

#include "app/Process.h"
#include "drive/Driver.h"
#include "platform/core/Fault.h"
#include "platform/core/Strings.h"
#include "platform/storage/JsonReader.h"

namespace korvane::drive {
namespace {

uint64_t ReadSeed(std::string_view text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // The end check refuses "12x", which would otherwise read as 12; the error covers empty text,
    // "-1" and numbers beyond 64 bits.
    if (error != std::errc() || end != text.end()) throw Fault("--seed takes a whole number from 0, not '{}'", text);
    return seed;
}

DateTime ReadTime(std::string_view text) {
    if (const auto time = Calendar::Parse(text)) return *time;
    throw Fault("--now takes a time such as 2030-01-31T12:00:00, not '{}'", text);
}

int Drive(int argc, char** argv) {
    DriverOptions options;
    const std::vector<ExtraOption> extras = {
        {"--seed", "Of the random numbers", [&](auto& text) { options.seed = ReadSeed(text); }},
        {"--now", "The local time, as 2030-01-31T12:00:00", [&](auto& text) { options.now = ReadTime(text); }},
    };
    const char* description = "Korvane without a window: one command a line from standard input (try `help`)";
    if (!ReadCommandLine(argc, argv, description, options, extras)) return EXIT_SUCCESS;

    Driver driver(options);
    for (std::string line; !StopRequested() && std::getline(std::cin, line);) {
        // Blank lines get no answer. The flush of std::endl matters: a program waiting on a pipe
        // would otherwise not see the reply.
        if (!Trim(line).empty()) std::cout << WriteJson(driver.Run(line)) << std::endl;
    }
    return driver.Quit() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace korvane::drive

int main(int argc, char** argv) {
    return korvane::RunProgram([&] { return korvane::drive::Drive(argc, argv); });
}
