#include <fstream>
#include <memory>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "support/EngineTest.h"

namespace korvane {
namespace {

[[maybe_unused]] int ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoi(line.substr(6)) / 1024;
    }
    return 0;
}

class SceneChange : public EngineTest {};

// The window keeps freed memory in the heap for the renderer's sake; a scene change must still hand the old scene's
// memory back, or every mission played stays resident.
TEST_F(SceneChange, HandsTheFreedMemoryBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in a quarantine of its own";
#elif defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    LoadScene("test/Yard");
    {
        // What a scene leaves behind: many small blocks, each below the size that would get pages of its own.
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 1024; ++i) {
            blocks.emplace_back(new char[64 << 10]);
            std::fill_n(blocks.back().get(), 64 << 10, char(i));
        }
    }
    const int kept = ResidentMegabytes();
    LoadScene("test/Yard");
    EXPECT_LT(ResidentMegabytes(), kept - 40);
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#else
    GTEST_SKIP() << "the heap's settings are glibc's";
#endif
}

}  // namespace
}  // namespace korvane
