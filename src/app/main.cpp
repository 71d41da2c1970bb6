/*
 * Reads the options and plays the game, all inside RunProgram so that a failure is reported.
 */
#include <random>

#include "app/MainLoop.h"
#include "app/Process.h"
#include "platform/storage/UserFolder.h"

int main(int argc, char** argv) {
    using namespace korvane;
    return RunProgram([&] {
        LaunchOptions options{.seed = std::random_device()()};
        if (!ReadCommandLine(argc, argv, "Korvane, a first-person shooter", options)) return EXIT_SUCCESS;
        // An empty folder would mean a temporary one, and progress would be lost.
        if (options.data.empty()) options.data = UserFolder::SystemDefault();
        PlayInWindow(options);
        return EXIT_SUCCESS;
    });
}
