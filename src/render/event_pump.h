// The frame's event pump: key presses and releases reach the key handlers
// even while GLUT dispatches nothing (the show never returns to GLUT).
// Bodies per platform (src/platform/).
#pragma once

// Linux: empties the X event queue of the start-up connection into the key
// handlers, nothing without a connection. Windows: polls the Esc key once.
void vx_pumpEvents();

// True when there is an event source to pump (Linux: the display connection
// is open; Windows: always, the key is polled).
bool vx_eventSourceOpen();

// Hands one key event (its unshifted X key symbol, a KeySym) to the key
// handlers. X11 only: the Windows build has no key events here.
void vx_pumpKey(bool press, unsigned long sym);
