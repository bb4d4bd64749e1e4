// Process start-up: working directory, arguments, configuration, display
// mode, callbacks, engine initialisation and the GLUT main loop.
#pragma once

// Body of the program's main(); returns only if the main loop ever ends.
int vx_main(int argc, char** argv);

// The start-up both programs share: working directory, arguments, display,
// configuration and display mode, callbacks, engine initialisation and the
// start-up screen. What follows (the loading stage or the command loop) is
// the caller's.
void vx_startEngine(int argc, char** argv);

// Makes the folder of the executable that the link names (the program's
// own, "/proc/self/exe") the working directory; warns and keeps the
// directory when that fails.
void vx_setWorkingDirectory(const char* exeLink);

// What argument 1 asks for.
struct vxStartArgs {
    bool picture;  // the console picture may be shown
    bool chained;  // started by the processor-variant hand-over
};
// Reads argument 1 (exact match) and copies argument 0 into exepath.
vxStartArgs vx_parseArguments(int argc, char** argv);

// Opens the display connection the event pump reads and grabs the keyboard,
// so that keys reach the engine whatever window has the focus; shuts down
// with status 1 when there is no display. Body per platform (src/platform/).
void vx_openDisplay();

// Runs "../DATA/config/TruformTurnOn.exe" when it exists.
void truformBekapcsolRegistry();
