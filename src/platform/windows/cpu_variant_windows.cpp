// Windows bodies of the processor-variant hand-over's platform functions:
// the name text from the registry, and the start of a build as a process of
// its own (no command interpreter) with a command line built here.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/cpu_variant.h"
#include "core/platform.h"

void brvo_cpu_megnez(char* buffer) {
    // The registry read fills at most 255 bytes and leaves an empty text
    // when the key or value is missing.
    char name[255];
    RegKulcsMegnez("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "ProcessorNameString", name);
    snprintf(buffer, VX_CPU_NAME, "%s", name);
}

bool vx_startBuildAndWait(const char* file) {
    // The program is named by path, so no search along PATH takes place; the
    // command line only carries argument 0 (quoted) and "CHAIN".
    char path[256], commandLine[300];
    if (snprintf(path, sizeof path, ".\\%s", file) >= static_cast<int>(sizeof path)) return false;
    if (strchr(file, '"')) return false;
    snprintf(commandLine, sizeof commandLine, "\"%s\" CHAIN", file);
    STARTUPINFOA si;
    memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    if (!CreateProcessA(path, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        fprintf(stderr, "%s: error %lu\n", file, static_cast<unsigned long>(GetLastError()));
        return false;
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}
