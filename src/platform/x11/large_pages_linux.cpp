// Linux body of the restart with huge pages: glibc reads its tunables only
// when a process starts, so the program sets the one that backs its large
// blocks (textures, frame copies, model tables) with transparent huge pages
// and replaces itself with a fresh start of the same file and arguments.
// Where each first touch of a 4 KB page is slow (virtual machines), loading
// is a fifth to a quarter faster; nothing drawn or printed changes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/large_pages.h"
#include "core/platform.h"

void vx_restartWithLargePages(char** argv) {
    if (!argv || !argv[0]) return;
    char mode[128] = "";
    if (FILE* f = fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r")) {
        if (!fgets(mode, sizeof mode, f)) mode[0] = '\0';
        fclose(f);
    }
    const char* old = getenv("GLIBC_TUNABLES");
    const std::string kept = old ? old : "";
    char value[1024];
    if (!vx_largePageTunables(old, mode, value, sizeof value)) return;
    if (setenv("GLIBC_TUNABLES", value, 1) != 0) return;
    execv("/proc/self/exe", argv);
    // Not restarted: go on as started, with the environment as it was.
    if (old) setenv("GLIBC_TUNABLES", kept.c_str(), 1);
    else unsetenv("GLIBC_TUNABLES");
}
