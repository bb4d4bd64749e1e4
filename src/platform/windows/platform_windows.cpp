// Windows bodies of the platform services declared in core/platform.h and of
// the process services: console attributes, registry values, memory report,
// the clock, allocation pauses, the driver tool, the shutdown document and
// the pointer.
#include "core/platform.h"

#include "windows_platform.h"

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/console.h"
#include "core/core_globals.h"
#include "core/input.h"
#include "core/shutdown.h"
#include "app/startup.h"

uint8_t kulsoexeindithat = 0;

const char* const vx_configPath = "..\\INFO\\config.nfo";
const char* const vx_errorLogPath = "..\\INFO\\hibakezel.txt";
// The Windows console is code page 852: these lines go without accents.
const char* const vx_glVersionText = " Az OpenGL verzioja";
const char* const vx_glVersionUnknown = " Ismeretlen OpenGL verzio";
const char* const vx_glVersionMissing = " Ismeretlen OpenGL verzio";

namespace {

const char* const TRUFORM_TOOL = "..\\DATA\\config\\TruformTurnOn.exe";

bool readable(const char* path) {
    FILE* f = fopen(path, "rb");
    if (!f) return false;
    fclose(f);
    return true;
}

}  // namespace

// The program keeps the folder it was started in.
void vx_enterOwnFolder() {}

int vx_openTempBeside(const char* target, char* tmp, unsigned tmpSize, unsigned) {
    // A fresh name each attempt; O_EXCL refuses a name that appeared meanwhile.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const int len = snprintf(tmp, tmpSize, "%s.XXXXXX", target);
        if (len < 0 || static_cast<unsigned>(len) >= tmpSize) return -1;
        if (!_mktemp(tmp)) return -1;
        const int fd = _open(tmp, _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (fd >= 0) return fd;
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// rename() on Windows refuses an existing target.
bool vx_replaceFile(const char* from, const char* to) {
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
}

// Keys are polled, the keyboard is not grabbed.
void vx_openDisplay() {}

void vx_beforeGlutInit() {
    if (!kulsoexeindithat) return;
    con_prefix("e_Int: ");
    con_message("A Grafikus gyorsito hardverbeallitasainak optimizalasa... ");
    truformBekapcsolRegistry();
}

const char* vx_graphicsInterfaceLine(uint8_t api) {
    switch (api) {
        case 0: return "API=OpenGL ";
        case 1: return "API=Direct3D (experimental/kiserleti) ";
        case 2: return "API=3dfx Glide ";
        case 3: return "API=Software ";
        default: return nullptr;
    }
}

// Rendering stays OpenGL for every interface; 1 and 2 only change settings.
void vx_reportGraphicsInterface() {
    const char* text = vx_graphicsInterfaceLine(btlAPI);
    if (!text) return;
    con_prefix("e_Int: ");
    con_message("%s", text);
    con_printf("\n");
    if (btlAPI == 1) {
        NINCSFELBONTASALLITAS = 0;
        VanCellShading = 0;
        LehetHDR = 255;
    } else if (btlAPI == 2) {
        NINCSFELBONTASALLITAS = 0;
        LehetHDR = 255;
        Celllathatosag = 0.0f;
    }
}

// Starts the tool directly (no command interpreter) and waits for it.
void truformBekapcsolRegistry() {
    if (!readable(TRUFORM_TOOL)) return;
    STARTUPINFOA si;
    memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    if (!CreateProcessA(TRUFORM_TOOL, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return;
    WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

// The document opens with its associated program; its name is never part of
// a command line.
void vx_startDocument(const char* file) {
    ShellExecuteA(nullptr, "open", file, nullptr, nullptr, SW_SHOWNORMAL);
}

void RegKulcsMegnez(const char* key, const char* value, char* out) {
    out[0] = '\0';
    HKEY h;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS) return;
    // The size first, so that a value longer than the text can be cut
    // instead of lost.
    DWORD size = 0;
    if (RegQueryValueExA(h, value, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS && size > 0) {
        std::vector<BYTE> data(size + 1, 0);
        DWORD got = size;
        if (RegQueryValueExA(h, value, nullptr, nullptr, data.data(), &got) == ERROR_SUCCESS) {
            const size_t n = strnlen(reinterpret_cast<const char*>(data.data()), got < 254 ? got : 254);
            memcpy(out, data.data(), n);
            out[n] = '\0';
        }
    }
    RegCloseKey(h);
}

bool vx_memoryStatus(uint32_t& freeMegabytes, uint32_t& pagingMegabytes) {
    MEMORYSTATUS ms;
    ms.dwLength = sizeof ms;
    GlobalMemoryStatus(&ms);
    freeMegabytes = static_cast<uint32_t>(ms.dwAvailPhys / 1048576u);
    pagingMegabytes = static_cast<uint32_t>(ms.dwTotalPageFile / 1048576u);
    return true;
}

const char* vx_soundLineText() { return "AZ MCI SIKERESEN INICIALIZ\xc1LVA LETT."; }

bool vx_glxSgiSwapControl() { return false; }

// The C library's clock counts milliseconds since the process started here.
double vx_systemClock() { return static_cast<double>(clock()) / 1000.0; }

void vx_allocationPause() { Sleep(100); }
void vx_frameAllocationPause() { Sleep(2); }

int vx_consoleAttribute(int code) {
    static const int attribute[8] = {-1, 0x74, 0x0F, 0x07, 0x08, 0x0C, 0x02, 0x01};
    return code >= 1 && code <= 7 ? attribute[code] : -1;
}

// Fails harmlessly when the output is not a console (redirected): the text
// then goes on without colours.
void szincsere(int code) {
    const int attribute = vx_consoleAttribute(code);
    if (attribute < 0) return;
    fflush(stdout);  // text written so far keeps the colour it was written in
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), static_cast<WORD>(attribute));
}

void vx_recentrePointer(int x, int y) { SetCursorPos(x, y); }
