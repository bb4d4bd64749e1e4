// Services whose bodies differ per platform: each is declared here once and
// defined once in src/platform/x11/ (Linux) and once in src/platform/windows/.
// The engine's shared code calls only these declarations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---- files and folders ---------------------------------------------------------
extern const char* const vx_configPath;    // the configuration file
extern const char* const vx_errorLogPath;  // the error log

// ---- console texts that differ --------------------------------------------------------
// Turns n bytes of ISO-8859-2 text into the console's code page, in place
// (Linux: the console reads ISO-8859-2, nothing changes; Windows: code page
// 852, bytes below 0xA0 unchanged).
void vx_toConsoleCodePage(char* text, size_t n);
// At start: the console is set to show the program's texts in its code page
// (Windows: output code page 852, the console's own kept to give back; also
// given back when the process ends by another way). At the end: the console
// gets its own code page back. Linux: nothing.
void vx_consoleCodePageSet();
void vx_consoleCodePageRestore();
// The OpenGL version line: its text before the three version characters, and
// the texts for a short and for a missing version string.
extern const char* const vx_glVersionText;
extern const char* const vx_glVersionUnknown;
extern const char* const vx_glVersionMissing;

// Opens a new temporary file beside target ("<target>.XXXXXX", written into
// tmp) for writing in binary with the given permission bits; its descriptor,
// or -1.
int vx_openTempBeside(const char* target, char* tmp, unsigned tmpSize, unsigned mode);
// Puts from in the place of to, replacing a file that is there; false on failure.
bool vx_replaceFile(const char* from, const char* to);

// What stands at the name of a file that another program hands over.
enum class VxHandedFile : uint8_t {
    absent,  // nothing (or a passing failure: try again later)
    opened,  // a regular file, now open for reading
    other,   // a named pipe, a link, a folder or a file this process cannot read
};
// Opens name for reading in binary only when it is a regular file, without
// waiting (a named pipe never holds the caller) and without following a link.
VxHandedFile vx_openHandedFile(const char* name, FILE** file);
// Removes whatever stands at name: a file, a pipe, a link (never what it
// points to) or a folder with all it holds. False when something stays.
bool vx_removeAnything(const char* name);

// ---- waiting --------------------------------------------------------------------
// Gives the rest of this thread's time slice to others (a wait that polls).
void vx_yieldProcessor();

// ---- system queries ---------------------------------------------------------------
// Reads a text value of a key under HKEY_LOCAL_MACHINE into out (255 bytes,
// always terminated; empty when the key or value cannot be read). Linux: no
// registry, out is left as it is.
void RegKulcsMegnez(const char* key, const char* value, char* out);
// Free physical memory and paging-file size in megabytes; false where the
// platform gives no such report (Linux).
bool vx_memoryStatus(uint32_t& freeMegabytes, uint32_t& pagingMegabytes);
// True when the GLX swap-control extension of SGI is offered (Windows: never).
bool vx_glxSgiSwapControl();
// The start-up screen's line on the sound system.
const char* vx_soundLineText();
// Monotonic seconds of the platform's clock (only differences are used).
double vx_systemClock();

// ---- pauses between retried allocations -----------------------------------------------
void vx_allocationPause();       // scratch and mirror buffers
void vx_frameAllocationPause();  // animation frames

// ---- 3dfx gamma ramp --------------------------------------------------------------
// Sets the display gamma ramp for gamma g (Linux: nothing).
void TDFX_setgamma(double g);
// True when the capability check took the ramp over.
bool vx_gammaRampTakenOver();
// At shutdown: gives a ramp taken over (with post-processing off) back to
// the identity (Linux: nothing).
void vx_giveBackGammaRamp();
