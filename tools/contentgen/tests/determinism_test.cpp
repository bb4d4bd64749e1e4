// Two runs of the generator write the same files, byte for byte.
#include "mini_readers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the generator with an argument list (no shell).
int runGenerator(const std::string& data, const std::string& sheet) {
    std::string gen = std::string(CG_GENERATOR_PATH);
    pid_t pid = fork();
    if (pid == 0) {
        execl(gen.c_str(), gen.c_str(), data.c_str(), sheet.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Generator, TwoRunsWriteIdenticalFiles) {
    ASSERT_FALSE(std::string(CG_GENERATOR_PATH).empty());
    char tmpl[] = "/tmp/contentgen_twice_XXXXXX";
    std::string root = mkdtemp(tmpl);
    ASSERT_EQ(runGenerator(root + "/a", root + "/a.png"), 0);
    ASSERT_EQ(runGenerator(root + "/b", root + "/b.png"), 0);
    std::vector<std::string> a = mini::listTree(root + "/a"), b = mini::listTree(root + "/b");
    EXPECT_EQ(a, b);
    for (const std::string& f : a) EXPECT_TRUE(mini::slurp(root + "/a/" + f) == mini::slurp(root + "/b/" + f)) << f;
    EXPECT_TRUE(mini::slurp(root + "/a.png") == mini::slurp(root + "/b.png"));
    // the build's own tree matches as well
    std::string built = std::string(CG_DATA_DIR);
    if (!built.empty()) {
        for (const std::string& f : a) EXPECT_TRUE(mini::slurp(root + "/a/" + f) == mini::slurp(built + "/" + f)) << f;
    }
    mini::removeTree(root);
}

}  // namespace
