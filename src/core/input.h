// Input state (keyboard, special keys, joystick, mouse) and its GLUT
// handlers; the per-frame function that clears the latches is in app/.
#pragma once

void GombGepel(unsigned char key, int x, int y);
void GombElengedg(unsigned char key, int x, int y);
void GombMegnyom(int key, int x, int y);
void GombElenged(int key, int x, int y);
void JoystickIranyithat(unsigned int buttons, int x, int y, int z);
void EgerNyomkod(int button, int state, int x, int y);
void EgerMozgat(int x, int y);
void GombCacheTorol();
// Pointer moves on the X desktop (bodies in src/platform/x11/; the Windows
// build has neither): to (x, y) of the root window, and by (dx, dy).
void EgerMozgatAbszolut(int x, int y);
void EgerMozgatRelativ(int dx, int dy);

// Moves the pointer to (x, y) in the engine window's coordinates, the ones
// GLUT's motion events use; mouse look re-centres through it. Tests replace it.
extern void (*vx_warpPointer)(int x, int y);
// The platform's re-centring, the default of vx_warpPointer: GLUT's warp in
// the window on Linux (nothing before a window exists), SetCursorPos in
// screen coordinates on Windows.
void vx_recentrePointer(int x, int y);
