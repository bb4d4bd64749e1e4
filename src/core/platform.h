// Every function whose body differs per platform, declared here once and
// defined once in src/platform/x11/ (Linux) and once in src/platform/windows/.
// The engine's shared code reaches the platform only through these
// declarations, whatever layer calls them. What exists in one build only is
// declared in that platform folder's own headers (linux_platform.h and
// x11_display.h, windows_platform.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---- files and folders ----------------------------------------------------------
extern const char* const vx_configPath;    // the configuration file
extern const char* const vx_errorLogPath;  // the error log
// A new temporary file "<target>.XXXXXX" (its name into tmp) open for binary writing; descriptor or -1.
int vx_openTempBeside(const char* target, char* tmp, unsigned tmpSize, unsigned mode);
// Puts from in the place of to, replacing a file that is there; false on failure.
bool vx_replaceFile(const char* from, const char* to);
// What stands at the name of a file that another program hands over.
enum class VxHandedFile : uint8_t {
    absent,  // nothing (or a passing failure: try again later)
    opened,  // a regular file, now open for reading
    folder,  // a folder: never entered, emptied or removed
    other,   // a named pipe, a socket, a device, a link or a file this process cannot read
};
// A file as it stands: two equal identities are the same file, unchanged.
struct VxFileIdentity {
    uint64_t device = 0, file = 0, size = 0;
    int64_t modified = 0;  // modification time, in the platform's finest unit
    bool operator==(const VxFileIdentity& o) const {
        return device == o.device && file == o.file && size == o.size && modified == o.modified;
    }
};
// Opens name for binary reading only when it is a regular file, without waiting or following a link;
// the opened file's identity into id.
VxHandedFile vx_openHandedFile(const char* name, FILE** file, VxFileIdentity* id);
// Removes the name alone (a file, pipe, socket, device or link, never what a link points to), never a
// folder; true when nothing stands there afterwards.
bool vx_removeHandedFile(const char* name);

// ---- start-up steps ---------------------------------------------------------------
// Linux: the executable's folder becomes the working directory; Windows keeps the one it was started in.
void vx_enterOwnFolder();
// Linux: opens the event pump's display and grabs the keyboard (no display: shutdown 1); Windows: nothing.
void vx_openDisplay();
// Before GLUT starts: Windows runs the graphics-driver tool when the build switch allows; Linux: nothing.
void vx_beforeGlutInit();
// After the configuration: Windows prints the graphics-interface line and applies it; Linux: nothing.
void vx_reportGraphicsInterface();
// Runs the graphics-driver tool under "../DATA/config/" when it exists, directly, and waits for it.
void truformBekapcsolRegistry();

// ---- console ----------------------------------------------------------------------
// Writes the console colour of code 1..7 (other codes write nothing).
void szincsere(int code);
// Turns n bytes of ISO-8859-2 text into the console's code page in place (Linux: unchanged; Windows: 852).
void vx_toConsoleCodePage(char* text, size_t n);
// Sets the console to show the program's code page, keeping its own (Windows 852; Linux: nothing).
void vx_consoleCodePageSet();
// Gives the console its own code page back (also done when the process ends another way).
void vx_consoleCodePageRestore();
// The OpenGL version line: its text before the three version characters, and
// the texts for a short and for a missing version string.
extern const char* const vx_glVersionText;
extern const char* const vx_glVersionUnknown;
extern const char* const vx_glVersionMissing;

// ---- system queries and processes ---------------------------------------------------
// A text value under HKEY_LOCAL_MACHINE into out (255 bytes, terminated; empty on failure); Linux: unchanged.
void RegKulcsMegnez(const char* key, const char* value, char* out);
// Free physical memory and paging file in megabytes; false where there is no such report (Linux).
bool vx_memoryStatus(uint32_t& freeMegabytes, uint32_t& pagingMegabytes);
// The start-up screen's line on the sound system.
const char* vx_soundLineText();
// Monotonic seconds of the platform's clock (only differences are used).
double vx_systemClock();
// The processor's name text (brand string), at most 1023 characters and terminated; empty when unknown.
void brvo_cpu_megnez(char* buffer);
// Starts the build file `file` with the argument "CHAIN", no shell, and waits; false when it did not start.
bool vx_startBuildAndWait(const char* file);
// Opens a document with the desktop's program (Windows "start"; Linux: nothing).
void vx_startDocument(const char* name);

// ---- graphics interface: extensions, swap control, off-screen buffer, gamma ramp ---
// Initialises the extension library once per process; later calls do nothing.
void vx_initExtensionLibrary();
// The capability check with its console table, once per run; a second call does nothing.
void KulsoFvBetoltes();
// Sets the buffer-swap interval (0: no wait for the retrace) when a swap-control extension is offered.
void VSync(int interval);
// True when the GLX swap-control extension of SGI is offered (Windows: never).
bool vx_glxSgiSwapControl();
// Makes the off-screen buffer for shadow maps; false at any missing prerequisite.
bool ElokeszitPBuffer();
// Switches rendering into (true) or out of (false) the off-screen buffer.
void PBufferKepCsere(bool on);
// Sets the 3dfx gamma ramp for gamma g (Linux: nothing).
void TDFX_setgamma(double g);
// True when the capability check took the gamma ramp over.
bool vx_gammaRampTakenOver();
// At shutdown: gives a ramp taken over (post-processing off) back to the identity (Linux: nothing).
void vx_giveBackGammaRamp();

// ---- input and shown frames -----------------------------------------------------------
// The frame's event pump: Linux empties the X queue into the key handlers; Windows polls Esc once.
void vx_pumpEvents();
// True when there is an event source to pump (Linux: the display connection is open; Windows: always).
bool vx_eventSourceOpen();
// Puts the pointer back at (x, y): GLUT's warp in the window (Linux), SetCursorPos on the screen (Windows).
void vx_recentrePointer(int x, int y);
// After each buffer swap: with VEXEL_STOP_EACH_FRAME set, waits for the picture, then stops until continued.
void vx_holdShownFrame();

// ---- music ----------------------------------------------------------------------------
// Plays the named file from music slot 0..63, once or repeating; a name that finds no file empties the slot.
void HangfileLejatszik(const char* name, uint8_t slot, bool loop);
// The multimedia-interface music calls (Windows); on Linux they do nothing.
bool MMBetolt(const char* file, const char* alias);
void MMLejatszik(const char* alias);
void MMVegtelen(const char* alias);
void MMSzunetel(const char* alias);
void MMFolytat(const char* alias);
void MMTorol(const char* alias);
void ZeneLejatszik(const char* file);

// ---- waiting ----------------------------------------------------------------------------
// Gives the rest of this thread's time slice to others (a wait that polls).
void vx_yieldProcessor();
// Pauses between retried allocations.
void vx_allocationPause();       // scratch and mirror buffers
void vx_frameAllocationPause();  // animation frames
