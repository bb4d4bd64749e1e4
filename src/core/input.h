// Input state (keyboard, special keys, joystick, mouse), its GLUT handlers,
// and the per-frame function run by the display and idle callback.
#pragma once

void MegjelenitesFunkcio();
void MegjelenitesFunkcio_fake();
void FoCiklus();
void GombGepel(unsigned char key, int x, int y);
void GombElengedg(unsigned char key, int x, int y);
void GombMegnyom(int key, int x, int y);
void GombElenged(int key, int x, int y);
void JoystickIranyithat(unsigned int buttons, int x, int y, int z);
void EgerNyomkod(int button, int state, int x, int y);
void EgerMozgat(int x, int y);
void GombCacheTorol();

// The script step the per-frame function runs first: the built-in show,
// which never returns. Tests of the per-frame function put a step here that
// returns.
extern void (*vx_scriptStep)();

// Moves the pointer to (x, y) in the engine window's coordinates, the ones
// GLUT's motion events use; mouse look re-centres through it. Tests replace it.
extern void (*vx_warpPointer)(int x, int y);
// The platform's re-centring, the default of vx_warpPointer: GLUT's warp in
// the window on Linux (nothing before a window exists), SetCursorPos in
// screen coordinates on Windows.
void vx_recentrePointer(int x, int y);
