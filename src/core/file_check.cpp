// A regular file that opens for reading.
#include "core/file_check.h"

#include <sys/stat.h>

#include <cstdio>

// True for a regular file that opens for reading (a folder opens too on
// Linux, and must not pass for an asset).
bool FileLetezikE(const char* name) {
    if (!name) return false;
    FILE* f = fopen(name, "r");
    if (!f) return false;
    struct stat st;
    bool regular = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    fclose(f);
    return regular;
}
