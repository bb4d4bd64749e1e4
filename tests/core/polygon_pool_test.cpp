// Polygon pool allocation and growth, the scratch buffer, and shutdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "core/shutdown.h"
#include "resources/resource_tables.h"
#include "resources/unpacked_queue.h"
#include "test_support.h"

namespace {


// Runs ModellekMemoriaElokeszul while a StdoutCapture is alive, so its start-up line stays out of
// the test output; it is used where only the allocated pool matters.
void allocateQuietly() {
    vxtest::StdoutCapture cap;
    ModellekMemoriaElokeszul();
}

// An allocator that fails once `budget` allocations have succeeded.
long g_budget = 0;
// The post-decrement lets exactly `budget` calls through: with 1000, calls 1 to 1000 reach malloc
// and call 1001 gets nullptr. The counter keeps falling below zero, so every later call fails too.
void* failingMalloc(size_t n) { return g_budget-- > 0 ? std::malloc(n) : nullptr; }

}  // namespace

TEST(PolygonPool, StartupLineAndRecords) {
    vxtest::StdoutCapture cap;
    ModellekMemoriaElokeszul();
    std::string out = vxtest::plainText(cap.take());
    // Only the bracket column is fixed. The fill of 114 dots belongs to a two-digit size figure,
    // which vx_memoryLinePadding gives two blanks.
    std::string expected = "e_Int: Mem\xf3ria (12 Mb\xe1jt) lefoglal\xe1sa." + std::string(114, '.') + "  [OK]\n";
    EXPECT_EQ(out, expected);
    ASSERT_NE(Modellek, nullptr);
    // The first pool holds 131250 records, so 131249 is the last valid index checked below.
    EXPECT_EQ(MAX_SOKSZOGEK, 131250u);
    EXPECT_NE(Modellek[0], nullptr);
    EXPECT_NE(Modellek[131249], nullptr);
}

TEST(PolygonPool, MemoryLinePaddingKeepsBracketColumn) {
    // The blanks fall by one each time the size figure gains a digit (9 gives 3, 12 and 99 give 2,
    // 100 and 999 give 1). From four digits on they stay at 0 and never go negative.
    struct { unsigned mb; int blanks; } cases[] = {{9, 3}, {12, 2}, {99, 2}, {100, 1}, {999, 1}, {1000, 0}, {4096, 0}};
    for (auto& c : cases) EXPECT_EQ(vx_memoryLinePadding(c.mb), c.blanks) << c.mb << " MB";
}

// Half of 131250 is 65625. A count equal to half leaves the pool alone, and 65626 is the first
// count that doubles it to 262500.
TEST(PolygonPool, GrowsOnlyPastHalfAndKeepsRecords) {
    allocateQuietly();
    tagSOKSZOG* first = Modellek[1];
    OsszesBetoltottSokszog = 65625;
    MegnezModellekMemoria();
    EXPECT_EQ(MAX_SOKSZOGEK, 131250u);
    OsszesBetoltottSokszog = 65626;
    MegnezModellekMemoria();
    EXPECT_EQ(MAX_SOKSZOGEK, 262500u);
    EXPECT_EQ(Modellek[1], first);  // records never move
    // A step of 4375 samples 30 records spread across the 131250 new slots.
    for (uint32_t i = 131250; i < 262500; i += 4375) ASSERT_NE(Modellek[i], nullptr) << i;
    EXPECT_NE(Modellek[262499], nullptr);
    MegnezModellekMemoria();  // one call doubles at most once, and 65626 is no longer past half
    EXPECT_EQ(MAX_SOKSZOGEK, 262500u);
}

// EXPECT_EXIT runs the block in a child process. The swapped allocator and budget therefore never
// reach the other tests in this binary.
TEST(PolygonPool, StartupAllocationFailureEndsWithFailureStatus) {
    vxtest::RunTree tree;
    EXPECT_EXIT(
        {
            g_budget = 1000;  // the table and some records, then nothing
            vx_poolMalloc = failingMalloc;
            ModellekMemoriaElokeszul();
        },
        ::testing::ExitedWithCode(1), "");
}

// The child sends stdout to a file in the run tree, and the parent reads that file after the child
// has exited with code 1.
TEST(PolygonPool, StartupFailurePrintsFailureOnTheMemoryLine) {
    vxtest::RunTree tree;
    std::string out = tree.path("out.txt");
    EXPECT_EXIT(
        {
            freopen(out.c_str(), "w", stdout);
            g_budget = 0;  // even the pointer table fails
            vx_poolMalloc = failingMalloc;
            ModellekMemoriaElokeszul();
        },
        ::testing::ExitedWithCode(1), "");
    std::string text = vxtest::plainText(vxtest::readFile(out));
    EXPECT_NE(text.find("lefoglal\xe1sa. SIKERTELEN\a\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Program lez\xe1r\xe1sa..."), std::string::npos);
}

// The pool is allocated in the parent, so the child starts with 131250 records. A count of 70000
// is past half (65625) and forces a doubling, which runs out after 10 allocations. The log line
// names 262500, the size it tried to reach.
TEST(PolygonPool, GrowthFailureLogsAndEndsWithFailureStatus) {
    vxtest::RunTree tree;
    allocateQuietly();
    EXPECT_EXIT(
        {
            g_budget = 10;
            vx_poolMalloc = failingMalloc;
            OsszesBetoltottSokszog = 70000;
            MegnezModellekMemoria();
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(vxtest::readFile(tree.path("INFO/hibakezel.txt")),
              "\nMEM\xd3RIAFOGLAL\xc1S SIKERTELEN! 262500\n");
}

TEST(ScratchBuffer, GrowsOnlyWhenTooSmall) {
    // A request is a record count. 80 allocates the buffer, 50 keeps the same pointer and size,
    // and 81 grows it.
    UVremalloc(80);
    void* buf80 = UVfeltoltGLOBAL;
    ASSERT_NE(buf80, nullptr);
    UVremalloc(50);
    EXPECT_EQ(UVfeltoltGLOBAL, buf80);
    EXPECT_EQ(UVfeltoltGLOBALmeret, 80u);
    UVremalloc(81);
    EXPECT_EQ(UVfeltoltGLOBALmeret, 81u);
    ASSERT_NE(UVfeltoltGLOBAL, nullptr);
    // Writing 81 records of 24 bytes stays inside the buffer only if the growth took the whole new
    // count.
    memset(UVfeltoltGLOBAL, 0xAB, 81 * 24);  // the whole capacity is usable
}

// Queues files 1..n (oldest first) that exist on disk.
static void queueFiles(const vxtest::RunTree& tree, int n) {
    // Slots start at index 1, and slot i names file i. The count is set afterwards to n, the
    // highest slot filled.
    for (int i = 1; i <= n; ++i) {
        std::string name = tree.path("bin/unpacked" + std::to_string(i));
        tree.write("bin/unpacked" + std::to_string(i), "x");
        snprintf(KicsomagoltFilenev[i], 256, "%s", name.c_str());
    }
    osszesKicsomagoltFilenev = static_cast<uint16_t>(n);
}

// Removing the oldest entry deletes file 1 from disk, shifts slots 2 and 3 down one place and
// clears the slot that falls empty.
TEST(UnpackedQueue, RemovesOldestFirst) {
    vxtest::RunTree tree;
    queueFiles(tree, 3);
    vx_removeOldestUnpacked();
    EXPECT_FALSE(vxtest::fileExists(tree.path("bin/unpacked1")));
    EXPECT_TRUE(vxtest::fileExists(tree.path("bin/unpacked2")));
    EXPECT_EQ(osszesKicsomagoltFilenev, 2);
    EXPECT_EQ(std::string(KicsomagoltFilenev[1]), tree.path("bin/unpacked2"));
    EXPECT_EQ(std::string(KicsomagoltFilenev[2]), tree.path("bin/unpacked3"));
    EXPECT_EQ(KicsomagoltFilenev[3][0], '\0');
    osszesKicsomagoltFilenev = 0;
    vx_removeOldestUnpacked();  // empty queue: nothing happens
    EXPECT_EQ(osszesKicsomagoltFilenev, 0);
}

// Leallit ends the process, so it runs in a child. The parent then checks that only the queued
// files and the log are gone, while keep.txt, which was never queued, remains.
TEST(Shutdown, DeletesQueuedFilesAndLogAndExitsZeroWithoutGlut) {
    vxtest::RunTree tree;
    queueFiles(tree, 5);
    tree.write("bin/rediruz.log", "old");
    tree.write("bin/keep.txt", "not queued");
    allocateQuietly();
    UVremalloc(10);
    EXPECT_EXIT(Leallit(), ::testing::ExitedWithCode(0), "");
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(vxtest::fileExists(tree.path("bin/unpacked" + std::to_string(i)))) << i;
    EXPECT_FALSE(vxtest::fileExists(tree.path("bin/rediruz.log")));
    EXPECT_TRUE(vxtest::fileExists(tree.path("bin/keep.txt")));
}

// Three console lines are expected in order, each ending in a newline and none carrying a status
// bracket.
TEST(Shutdown, ConsoleLines) {
    vxtest::RunTree tree;
    std::string out = tree.path("out.txt");
    EXPECT_EXIT(
        {
            freopen(out.c_str(), "w", stdout);
            snprintf(leallitfilenev, sizeof leallitfilenev, "x");  // one character starts nothing
            Leallit();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(vxtest::plainText(vxtest::readFile(out)),
              "g_Int: Ablakok bez\xe1r\xe1sa...\n"
              "e_Int: T\xe1rol\xf3k felszabad\xedt\xe1sa...\n"
              "e_Int: Program lez\xe1r\xe1sa...\n");
}
