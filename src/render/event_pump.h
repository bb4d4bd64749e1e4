// The frame's X11 event pump: key presses and releases reach the key handlers
// even while GLUT dispatches nothing (the show never returns to GLUT).
#pragma once

#include <X11/X.h>

// Empties the X event queue of the start-up connection into the key handlers;
// does nothing without a connection.
void vx_pumpEvents();

// Hands one key event (its unshifted key symbol) to the key handlers.
void vx_pumpKey(bool press, KeySym sym);
