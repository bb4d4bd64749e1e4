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
void EgerMozgatAbszolut(int x, int y);
void EgerMozgatRelativ(int dx, int dy);

// The script step the per-frame function runs first: the built-in show,
// which never returns. Tests of the per-frame function put a step here that
// returns.
extern void (*vx_scriptStep)();

// Moves the pointer to (x, y) in the engine window's coordinates, the ones
// GLUT's motion events use; mouse look re-centres through it. Tests replace it.
extern void (*vx_warpPointer)(int x, int y);
