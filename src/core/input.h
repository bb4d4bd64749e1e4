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

// Moves the pointer to (x, y) in the engine window's coordinates, the ones
// GLUT's motion events use; mouse look re-centres through it. Tests replace it.
extern void (*vx_warpPointer)(int x, int y);
// Its default is the platform's re-centring, vx_recentrePointer (core/platform.h).
