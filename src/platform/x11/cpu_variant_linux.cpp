// Linux bodies of the processor-variant hand-over's platform functions: the
// name text from the processor itself (or the kernel's model name when it
// gives none), and the start of a build without a shell.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "core/cpu_variant.h"
#include "core/platform.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

// The 48-byte brand string of the extended processor leaves; false when the
// processor has none or leaves it blank.
bool brandString(char* buffer) {
#if defined(__i386__) || defined(__x86_64__)
    if (__get_cpuid_max(0x80000000u, nullptr) < 0x80000004u) return false;
    unsigned regs[12];
    for (unsigned leaf = 0; leaf < 3; ++leaf)
        __get_cpuid(0x80000002u + leaf, &regs[4 * leaf], &regs[4 * leaf + 1], &regs[4 * leaf + 2],
                    &regs[4 * leaf + 3]);
    char text[49];
    memcpy(text, regs, 48);
    text[48] = '\0';
    if (text[strspn(text, " ")] == '\0') return false;
    snprintf(buffer, VX_CPU_NAME, "%s", text);
    return true;
#else
    (void)buffer;
    return false;
#endif
}

}  // namespace

void brvo_cpu_megnez(char* buffer) {
    buffer[0] = '\0';
    if (brandString(buffer)) return;
    std::ifstream cpuinfo("/proc/cpuinfo");
    vx_cpuinfoModelName(cpuinfo, buffer);
}

bool vx_startBuildAndWait(const char* file) {
    // "./" keeps the search to the working directory (the program's own
    // folder); a bare name would be looked for along PATH.
    char path[256], arg0[256], chain[] = "CHAIN";
    if (snprintf(path, sizeof path, "./%s", file) >= static_cast<int>(sizeof path)) return false;
    snprintf(arg0, sizeof arg0, "%s", file);
    char* argv[] = {arg0, chain, nullptr};
    pid_t pid;
    const int err = posix_spawn(&pid, path, nullptr, nullptr, argv, environ);
    if (err != 0) {
        fprintf(stderr, "%s: %s\n", file, strerror(err));
        return false;
    }
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}
