// Huge pages for the program's large blocks: the GLIBC_TUNABLES value that
// asks glibc for them (see large_pages.h).
#include "core/large_pages.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kSetting[] = "glibc.malloc.hugetlb";
// Longest GLIBC_TUNABLES value written, its terminating zero included: a
// longer list is left as it is (no restart) rather than cut.
constexpr size_t kMaxValue = 1024;

// True when the colon-separated list names the setting (name=value).
bool namesSetting(const char* list) {
    const size_t n = sizeof kSetting - 1;
    for (const char* p = list; *p;) {
        if (strncmp(p, kSetting, n) == 0 && p[n] == '=') return true;
        const char* colon = strchr(p, ':');
        if (!colon) break;
        p = colon + 1;
    }
    return false;
}

}  // namespace

bool vx_largePageTunables(const char* current, const char* thpMode, char* out, size_t outSize) {
    if (!thpMode || !strstr(thpMode, "[madvise]") || !out || outSize == 0) return false;
    const char* list = current ? current : "";
    if (namesSetting(list)) return false;
    char value[kMaxValue];
    const int n = *list ? snprintf(value, sizeof value, "%s:%s=1", list, kSetting)
                        : snprintf(value, sizeof value, "%s=1", kSetting);
    if (n < 0 || static_cast<size_t>(n) >= sizeof value || static_cast<size_t>(n) >= outSize) return false;
    memcpy(out, value, static_cast<size_t>(n) + 1);
    return true;
}
