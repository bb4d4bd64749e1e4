// The program's start-up as the tools replay it: the run tree, a window of a
// given size with the settings the program derives from it, the engine on a
// fake clock, and the engine's console sent elsewhere while the show runs.
#pragma once

// Changes into the run tree's bin/ (VEXEL_DIST/bin); false with a message
// on stderr when it is missing.
bool vxtool_enterRunTree(const char* tool);

// A double-buffered GL window of w x h with GLEW's entry points and no GL
// error pending; nothing of the engine is started.
void vxtool_openGLWindow(int* argc, char** argv, int w, int h, const char* title);

// The program's start-up from the display to swap control, with a window of
// w x h (the window fall-back: 800 x 600 renders into a 512 square, larger
// windows into a 1024 one cut to the window height) and a fake clock that
// moves `clockStep` seconds a frame. The engine's files and the loading
// stage are the caller's next steps.
void vxtool_openShowWindow(int w, int h, double clockStep, const char* title);

// Sends file descriptor 1 to /dev/null; returns the saved descriptor for
// vxtool_restoreStdout (-1 when nothing was saved).
int vxtool_silenceStdout();
void vxtool_restoreStdout(int saved);
