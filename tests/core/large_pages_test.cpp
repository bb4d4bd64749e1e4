// The restart with huge pages: which GLIBC_TUNABLES value the program starts
// itself again with, for the kernel's modes and what the user already set.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/large_pages.h"

namespace {

constexpr const char* kMadvise = "always [madvise] never\n";

TEST(LargePages, TunablesValueByModeAndCurrentSetting) {
    struct Case {
        const char* current;  // GLIBC_TUNABLES, null when unset
        const char* mode;     // the kernel's "enabled" text
        const char* expected; // null: no restart
    } cases[] = {
        {nullptr, kMadvise, "glibc.malloc.hugetlb=1"},
        {"", kMadvise, "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=3", kMadvise, "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=3:glibc.rtld.nns=4", kMadvise,
         "glibc.malloc.check=3:glibc.rtld.nns=4:glibc.malloc.hugetlb=1"},
        // A name that only starts like the setting is another setting.
        {"glibc.malloc.hugetlbx=2", kMadvise, "glibc.malloc.hugetlbx=2:glibc.malloc.hugetlb=1"},
        // The user's own choice stays, wherever it stands in the list: no restart.
        {"glibc.malloc.hugetlb=0", kMadvise, nullptr},
        {"glibc.malloc.check=3:glibc.malloc.hugetlb=2", kMadvise, nullptr},
        // Huge pages already for every program, or for none, or no such file.
        {nullptr, "[always] madvise never\n", nullptr},
        {nullptr, "always madvise [never]\n", nullptr},
        {nullptr, "", nullptr},
        {nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        char out[64];
        std::memset(out, 'x', sizeof out);
        const bool restart = vx_largePageTunables(c.current, c.mode, out, sizeof out);
        const std::string label = std::string(c.current ? c.current : "(unset)") + " / " + (c.mode ? c.mode : "(none)");
        ASSERT_EQ(restart, c.expected != nullptr) << label;
        if (restart) EXPECT_STREQ(out, c.expected) << label;
        else EXPECT_EQ(out[0], 'x') << label;
    }
}

// A value that does not fit is not cut short: no restart at all.
TEST(LargePages, ValueThatDoesNotFitGivesNoRestart) {
    char small[sizeof "glibc.malloc.hugetlb=1" - 1];
    EXPECT_FALSE(vx_largePageTunables(nullptr, kMadvise, small, sizeof small));
    char exact[sizeof "glibc.malloc.hugetlb=1"];
    EXPECT_TRUE(vx_largePageTunables(nullptr, kMadvise, exact, sizeof exact));
    EXPECT_STREQ(exact, "glibc.malloc.hugetlb=1");
    const std::string longList(2000, 'a');
    char out[4096];
    EXPECT_FALSE(vx_largePageTunables(longList.c_str(), kMadvise, out, sizeof out));
}

}  // namespace
