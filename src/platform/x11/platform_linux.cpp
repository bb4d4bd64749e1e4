// Linux bodies of the platform services declared in core/platform.h and of
// the process services of start-up and shutdown (the Windows bodies live in
// src/platform/windows/).
#include "core/platform.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include <GL/freeglut.h>

#include "core/console.h"
#include "core/core_globals.h"
#include "core/input.h"
#include "core/shutdown.h"
#include "resources/file_layer.h"
#include "linux_platform.h"
#include "x11_display.h"

extern char** environ;

const char* const vx_configPath = "../INFO/config.nfo";
const char* const vx_errorLogPath = "../INFO/hibakezel.txt";
const char* const vx_glVersionText = " Az OpenGL verzi\xf3ja";
const char* const vx_glVersionUnknown = " Ismeretlen OpenGL verzi\xf3";
const char* const vx_glVersionMissing = " Ismeretlen OpenGL verzi\xf3?";

void vx_toConsoleCodePage(char*, size_t) {}
// The terminal takes the texts' bytes as they are.
void vx_consoleCodePageSet() {}
void vx_consoleCodePageRestore() {}

namespace {

const char* const WORKDIR_WARNING_1 =
    "Hiba az el\xe9r\xe9si \xfat kiolvas\xe1sakor (/proc/PID/exe) vagy az \xe1tmeleti "
    "\xe1llom\xe1nyhoz val\xf3 hozz\xe1" "f\xe9r\xe9skor (/tmp/PID_PID.txt)";
const char* const WORKDIR_WARNING_2 =
    "Elk\xe9pzelhet\xf5, hogy a program k\xe9ptelen lesz beolvasni a saj\xe1t \xe1llom\xe1nyait!";

}  // namespace

// Working directory = the executable's folder, read from the link without a
// shell or a temporary file.
void vx_setWorkingDirectory(const char* exeLink) {
    char path[8000];
    const ssize_t n = readlink(exeLink, path, sizeof path - 1);
    if (n < 0) {
        con_printf("\x1b[H\x1b[2J");  // the screen is cleared before the warning
        con_printf("%s \n%s\n", WORKDIR_WARNING_1, WORKDIR_WARNING_2);
        return;
    }
    path[n] = '\0';
    char* slash = strrchr(path, '/');
    if (slash) slash[1] = '\0';  // the folder keeps its trailing '/'
    if (!slash || chdir(path) != 0) con_printf("%s\n%s\n", WORKDIR_WARNING_1, WORKDIR_WARNING_2);
}

void vx_enterOwnFolder() { vx_setWorkingDirectory("/proc/self/exe"); }

int vx_openTempBeside(const char* target, char* tmp, unsigned tmpSize, unsigned mode) {
    const int len = snprintf(tmp, tmpSize, "%s.XXXXXX", target);
    if (len < 0 || static_cast<unsigned>(len) >= tmpSize) return -1;
    const int fd = mkstemp(tmp);
    if (fd < 0) return -1;
    if (fchmod(fd, static_cast<mode_t>(mode)) != 0) {
        close(fd);
        unlink(tmp);
        return -1;
    }
    return fd;
}

bool vx_replaceFile(const char* from, const char* to) { return rename(from, to) == 0; }

void vx_beforeGlutInit() {}
void vx_reportGraphicsInterface() {}

// Starts the tool with no shell and waits for it.
void truformBekapcsolRegistry() {
    static const char tool[] = "../DATA/config/TruformTurnOn.exe";
    if (!FileLetezikE(tool)) return;
    char arg0[sizeof tool];
    memcpy(arg0, tool, sizeof tool);
    char* argv[] = {arg0, nullptr};
    pid_t pid;
    if (posix_spawn(&pid, tool, nullptr, nullptr, argv, environ) == 0) {
        int status;
        waitpid(pid, &status, 0);
    }
}

void RegKulcsMegnez(const char*, const char*, char*) {}

bool vx_memoryStatus(uint32_t&, uint32_t&) { return false; }

const char* vx_soundLineText() { return "AZ OPENAL SIKERESEN INICIALIZ\xc1LVA LETT."; }

double vx_systemClock() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

void vx_allocationPause() { sleep(1); }
void vx_frameAllocationPause() { sleep(1); }

void TDFX_setgamma(double) {}
bool vx_gammaRampTakenOver() { return false; }
void vx_giveBackGammaRamp() {}

// Terminal colour sequences of codes 1..7; other codes write nothing.
void szincsere(int code) {
    static const char* const seq[8] = {
        nullptr,
        "\x1b[32m",
        "\x1b[1m\x1b[39m",
        "\x1b[0m\x1b[39m",
        "\x1b[31m",
        "\x1b[31m",
        "\x1b[32m",
        "\x1b[34m",
    };
    if (code < 1 || code > 7) return;
    // Colour sequences do not change whether the line is open.
    fputs(seq[code], stdout);
}

// GLUT warps relative to the current window; before a window exists there is
// nothing to warp into.
void vx_recentrePointer(int x, int y) {
    if (vx_life.windowOpen) glutWarpPointer(x, y);
}
