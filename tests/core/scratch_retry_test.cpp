// The scratch buffer's answer to a failed allocation: it waits and tries
// again until it succeeds, leaving one line in the error log for the wait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/core_globals.h"
#include "core/polygon_pool.h"
#include "test_support.h"

namespace {

int failuresLeft = 0;  // allocations refused before one succeeds

void* refusingMalloc(size_t n) { return failuresLeft-- > 0 ? nullptr : std::malloc(n); }

}  // namespace

TEST(ScratchBuffer, FailedAllocationIsRetriedAndLoggedOnce) {
    vxtest::RunTree tree;
    failuresLeft = 2;
    vx_poolMalloc = refusingMalloc;
    UVremalloc(40);
    EXPECT_EQ(failuresLeft, -1);  // two refusals, then the attempt that succeeded
    ASSERT_NE(UVfeltoltGLOBAL, nullptr);
    EXPECT_EQ(UVfeltoltGLOBALmeret, 40u);
    EXPECT_EQ(vxtest::readFile(tree.path("INFO/hibakezel.txt")),
              "\nUVremalloc: 40 rekord lefoglal\xe1sa sikertelen, \xfa" "jrapr\xf3" "b\xe1lkoz\xe1s...\n");
}
