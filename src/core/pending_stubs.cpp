// Empty bodies of core functions whose modules are still being written.
#include "core/input.h"

// input and per-frame function
void MegjelenitesFunkcio() {}
void MegjelenitesFunkcio_fake() {}
void FoCiklus() {}
void GombGepel(unsigned char, int, int) {}
void GombElengedg(unsigned char, int, int) {}
void GombMegnyom(int, int, int) {}
void GombElenged(int, int, int) {}
void JoystickIranyithat(unsigned int, int, int, int) {}
void EgerNyomkod(int, int, int, int) {}
void EgerMozgat(int, int) {}
void GombCacheTorol() {}
void EgerMozgatAbszolut(int, int) {}
void EgerMozgatRelativ(int, int) {}
