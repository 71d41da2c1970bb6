// Under the sanitizers, leaks are looked for as soon as the last test has ended, while every library is still
// whole and quiet. Left to the process's end, the check would run as the graphics driver takes its worker threads
// and its modules down, and the checker's thread-stopping tracer has been seen to fall over them there.
#if defined(__SANITIZE_ADDRESS__)
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

namespace {

class LeakCheckAfterTheLastTest : public testing::Environment {
public:
    void TearDown() override { __lsan_do_leak_check(); }  // and the check at the end is then skipped
};

[[maybe_unused]] testing::Environment* const leakCheck =
    testing::AddGlobalTestEnvironment(new LeakCheckAfterTheLastTest);

}  // namespace
#endif
