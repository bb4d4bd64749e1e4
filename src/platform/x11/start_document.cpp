// Opening a document with the desktop's program: the Windows build has a
// command for it (src/platform/windows/), Linux has none here.
#include "core/platform.h"

void vx_startDocument(const char*) {
    // Linux has no "start" command and nothing names a document here.
}
