#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/core/Strings.h"
#include "services/StandIn.h"

namespace korvane::services {
namespace {

// A signal handler may portably write this type; volatile makes the wait loop reread it.
volatile std::sig_atomic_t stopping = 0;

int Serve(int argc, char** argv) {
    CLI::App app(
        "Stand-ins for Korvane's web services, on loopback and in memory. Prints the settings that reach them, "
        "one KEY=VALUE a line, then `ready`; reads commands such as `end-tournament` from standard input.");
    std::string address = "127.0.0.1";
    std::vector<std::string> only;
    app.add_option("--address", address, "A loopback address, 127.x.x.x");
    app.add_option("--only", only, "Run only these stand-ins");
    CLI11_PARSE(app, argc, argv);

    StandIns standIns(address, only);
    for (const auto& [key, value] : standIns.Settings()) std::cout << key << "=" << value << "\n";
    // std::endl flushes the settings too, so a reader on a pipe isn't left waiting.
    std::cout << "ready" << std::endl;

    std::signal(SIGTERM, [](int) { stopping = 1; });
    std::signal(SIGINT, [](int) { stopping = 1; });
    std::thread commands([&] {
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines get no answer; others are trimmed, so " end-tournament " arrives as
            // "end-tournament".
            if (!Trim(line).empty()) std::cout << standIns.Command(std::string(Trim(line))) << std::endl;
        }
    });
    commands.detach();  // standard input may stay open; the stand-ins end on a signal
    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace korvane::services

int main(int argc, char** argv) {
    try {
        return korvane::services::Serve(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
