// Functions of the Linux build that have no Windows counterpart: the
// working directory from the executable's link, the key hand-over of the X
// event pump and the X pointer moves. Included by the Linux bodies and by
// the tests that call them.
#pragma once

// Makes the folder of the executable the link names the working directory (warns on failure).
void vx_setWorkingDirectory(const char* exeLink);
// Hands one key event (its unshifted X key symbol) to the key handlers.
void vx_pumpKey(bool press, unsigned long sym);
// Moves the X pointer to (x, y) of the root window, or by (dx, dy).
void EgerMozgatAbszolut(int x, int y);
void EgerMozgatRelativ(int dx, int dy);
