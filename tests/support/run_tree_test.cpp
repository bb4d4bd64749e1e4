// The tests' run trees leave nothing behind in the temporary folder, also
// when a test ends its process through exit(), as the engine's shutdown
// does in a death test's child.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

const char kNote[] = "VEXEL_TEST_TREE_NOTE";

// In the death test's child: a tree, its path noted for the parent, then
// the process ends as the engine's shutdown ends it.
void makeTreeAndExit() {
    vxtest::RunTree inner;
    const char* note = std::getenv(kNote);
    if (FILE* f = note ? std::fopen(note, "w") : nullptr) {
        std::fputs(inner.root().c_str(), f);
        std::fclose(f);
    }
    std::exit(0);
}

}  // namespace

TEST(RunTree, RemovedWhenItsTestEndsTheProcess) {
    // The child runs this test again from the start (a process of its own,
    // as the show's end test runs): the note's name is the parent's, kept.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    vxtest::RunTree outer;
    setenv(kNote, outer.path("INFO/child_tree").c_str(), 0);
    EXPECT_EXIT(makeTreeAndExit(), ::testing::ExitedWithCode(0), "");
    const std::string childTree = vxtest::readFile(outer.path("INFO/child_tree"));
    ASSERT_FALSE(childTree.empty()) << "the child noted no tree";
    EXPECT_FALSE(std::filesystem::exists(childTree)) << childTree << " was left behind";
}

// A child forked from a test (to bound a step, say) that ends through exit()
// removes no tree of its parent's.
TEST(RunTree, AForkedChildLeavesItsParentsTree) {
    vxtest::RunTree tree;
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");  // the default style forks
    EXPECT_TRUE(std::filesystem::is_directory(tree.path("bin")));
}
