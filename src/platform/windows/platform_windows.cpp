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
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/console.h"
#include "core/core_globals.h"
#include "core/input.h"
#include "core/shutdown.h"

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
    // The software interface's line and settings come from the configuration
    // step already (the same on both platforms): not printed twice.
    if (btlAPI == 3) return;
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

// ISO-8859-2 letters 0xA0..0xFF in code page 852; the few signs 852 lacks
// become '?'.
void vx_toConsoleCodePage(char* text, size_t n) {
    static const unsigned char cp852[96] = {
        0xFF, 0xA4, 0xF4, 0x9D, 0xCF, 0x95, 0x97, 0xF5, 0xF9, 0xE6, 0xB8, 0x9B, 0x8D, 0xF0, 0xA6, 0xBD,
        0xF8, 0xA5, 0xF2, 0x88, 0xEF, 0x96, 0x98, 0xF3, 0xF7, 0xE7, 0xAD, 0x9C, 0xAB, 0xF1, 0xA7, 0xBE,
        0xE8, 0xB5, 0xB6, 0xC6, 0x8E, 0x91, 0x8F, 0x80, 0xAC, 0x90, 0xA8, 0xD3, 0xB7, 0xD6, 0xD7, 0xD2,
        0xD1, 0xE3, 0xD5, 0xE0, 0xE2, 0x8A, 0x99, 0x9E, 0xFC, 0xDE, 0xE9, 0xEB, 0x9A, 0xED, 0xDD, 0xE1,
        0xEA, 0xA0, 0x83, 0xC7, 0x84, 0x92, 0x86, 0x87, 0x9F, 0x82, 0xA9, 0x89, 0xD8, 0xA1, 0x8C, 0xD4,
        0xD0, 0xE4, 0xE5, 0xA2, 0x93, 0x8B, 0x94, 0xF6, 0xFD, 0x85, 0xA3, 0xFB, 0x81, 0xEC, 0xEE, 0xFA,
    };
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xA0) text[i] = static_cast<char>(cp852[c - 0xA0]);
    }
}

namespace {
UINT ownCodePage = 0;  // the console's code page before ours; 0: not changed
}  // namespace

// The texts are written in code page 852; a console set to another code page
// (outside Central European settings) would show the accents garbled. Without
// a console (output redirected) nothing changes.
void vx_consoleCodePageSet() {
    if (ownCodePage != 0) return;
    const UINT own = GetConsoleOutputCP();
    if (own == 0 || !SetConsoleOutputCP(852)) return;
    ownCodePage = own;
    static bool registered = false;
    if (!registered) registered = atexit(vx_consoleCodePageRestore) == 0;
}

void vx_consoleCodePageRestore() {
    if (ownCodePage == 0) return;
    fflush(stdout);  // our texts reach the console before the code page changes
    SetConsoleOutputCP(ownCodePage);
    ownCodePage = 0;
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
