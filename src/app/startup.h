// Process start-up: working directory, arguments, configuration, display
// mode, callbacks, engine initialisation and the GLUT main loop.
#pragma once

#include <cstdint>

// Body of the program's main(); returns only if the main loop ever ends.
int vx_main(int argc, char** argv);

// The start-up both programs share: working directory, arguments, display,
// configuration and display mode, callbacks, engine initialisation and the
// start-up screen. What follows (the loading stage or the command loop) is
// the caller's.
void vx_startEngine(int argc, char** argv);

// What argument 1 asks for.
struct vxStartArgs {
    bool picture;  // the console picture may be shown
    bool chained;  // started by the processor-variant hand-over
};
// Reads argument 1 (exact match) and copies argument 0 into exepath.
vxStartArgs vx_parseArguments(int argc, char** argv);

// (The platform steps of start-up, such as entering the program's own folder
// and opening the display, are declared in core/platform.h.)


// ---- the steps from the display to swap control, in the program's order --------
// (the tools replay them with a window of their own instead of the mode choice)
// The polygon pool, the display-mode string `mode`, render targets of
// renderSize and the settings scaled at start.
void vx_prepareEngineMemory(const char* mode, int32_t renderSize);
// GLUT for an RGBA, double-buffered, depth-buffered display (it sees none of
// the program's arguments), then the configuration file; console lines first.
void vx_initGlutAndConfig();
// With a window or display mode current: the GL strings and their console
// lines, the input callbacks, the drawing size, the extension library and
// swap interval 0.
void vx_setUpGL();
