// Two runs of the generator write the same files, byte for byte.
#include "mini_readers.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace {

void listTree(const std::string& dir, const std::string& rel, std::vector<std::string>& out) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        std::string full = dir + "/" + n, r = rel.empty() ? n : rel + "/" + n;
        if (e->d_type == DT_DIR) listTree(full, r, out);
        else out.push_back(r);
    }
    closedir(d);
}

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
    std::vector<std::string> a, b;
    listTree(root + "/a", "", a);
    listTree(root + "/b", "", b);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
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
