// Start-up screen: the diagnostic lines (banner, GL facts, the extension
// grid, the missing extensions on the right, warnings) and the boot logo,
// drawn in the window before the loading stage, then faded or removed.
#pragma once

#include <cstdint>

// The screen's state.
extern uint8_t EngineEloinitFoStub;   // 1 while the start-up screen is shown
extern uint32_t enginefostubhelye;    // line cursor: a line at c uses text slots c + 10, c + 11
extern uint8_t lehetintrozene;        // switch: play the intro music

// What the screen reports about the driver and the build.
struct vxDriverFacts {
    const char* vendor;      // GL_VENDOR
    const char* renderer;    // GL_RENDERER
    const char* version;     // GL_VERSION
    const char* extensions;  // GL_EXTENSIONS (names each followed by a blank)
    bool glxSgiSwapControl;  // the extension library's GLX_SGI_swap_control flag
    int pixelDepth;          // GLUT's game-mode pixel depth
};
// Reads the facts from the current context (tests put fixed facts here).
extern vxDriverFacts (*vx_startupDriverFacts)();
// Build date as "Mmm dd yyyy" (tests put a fixed date here).
extern const char* vx_buildDate;

// The memory report of the screen: free physical memory and paging file in
// megabytes, false where the platform gives none (tests put fixed figures here).
extern bool (*vx_startupMemoryReport)(uint32_t& freeMegabytes, uint32_t& pagingMegabytes);

// Fills the start-up screen and renders it (two frames); only while it is shown.
void engineSzovegStubInicializal();
// Removes the start-up screen (text slots 1..510, overlays 11 and 12) for the rest of the run.
void engineSzovegStubTorol();
// One fade step of the start-up screen while it is shown; removes it once faded out.
void engineStubKiFade();
