// Linked into every test program: a test that ends the process before it
// finishes (say, by reaching shutdown, which exits with status 0) would
// otherwise look like a pass to ctest. Such an exit is turned into a failure.
// Death tests, whose children are meant to exit, are left alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const ::testing::TestInfo* g_running = nullptr;

class ExitGuard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override { g_running = &info; }
    void OnTestEnd(const ::testing::TestInfo&) override { g_running = nullptr; }
};

void failUnfinishedTest() {
    if (!g_running || ::testing::internal::InDeathTestChild()) return;
    fprintf(stderr, "\n%s.%s ended the process before it finished\n", g_running->test_suite_name(),
            g_running->name());
    fflush(nullptr);
    _exit(1);
}

struct Install {
    Install() {
        ::testing::UnitTest::GetInstance()->listeners().Append(new ExitGuard);
        atexit(failUnfinishedTest);
    }
} install;

}  // namespace
