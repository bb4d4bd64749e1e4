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
// Pointer moves on the desktop (bodies per platform, src/platform/):
// to (x, y) of the root window, and by (dx, dy) from where it is.
void EgerMozgatAbszolut(int x, int y);
void EgerMozgatRelativ(int dx, int dy);

// Moves the pointer to (x, y) in the engine window's coordinates, the ones
// GLUT's motion events use; mouse look re-centres through it. Tests replace it.
extern void (*vx_warpPointer)(int x, int y);
