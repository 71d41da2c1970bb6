/*
 * Turns the command line into options for one call of Bake, and its result into an exit code that
 * reports success only when no errors came back. The defaults are filled in before parsing, so an
 * argument that is left out keeps them.
 */
#include <thread>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "bake/core/Baker.h"

int main(int argc, char** argv) {
    using namespace korvane;

    // For a program in /src/build/bin the build is /src/build and the checkout /src.
    const Path build = ProgramFolder().parent_path();
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    bake::BakeOptions options{.checkout = build.parent_path(),
                              .content = build.parent_path() / "content",
                              .assets = build / "assets",
                              .jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};

    CLI::App app("Bakes Korvane's content into the assets that the game loads, and checks it.", "korvane-bake");
    app.add_option("--content", options.content, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--assets", options.assets, "Where the assets go");
    app.add_option("--cache", options.cache, "A folder of results that checkouts share")->envname("KORVANE_BAKE_CACHE");
    app.add_option("-j,--jobs", options.jobs, "How many jobs run at once")->check(CLI::PositiveNumber);
    app.add_option("--only", options.only, "Run only the jobs whose recipe or file contains this");
    app.add_flag("-v,--verbose", options.verbose, "Show each job and its time");
    // Fills the options bound above and leaves main on --help or a bad argument, so nothing may
    // use them earlier.
    CLI11_PARSE(app, argc, argv);

    try {
        const bake::BakeResult result = bake::Bake(options);
        for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
        return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "korvane-bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
