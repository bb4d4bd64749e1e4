// The frame's event pump: key presses and releases reach the key handlers
// even while GLUT dispatches nothing (the show never returns to GLUT).
// Bodies per platform (src/platform/).
#pragma once

// Empties the X event queue of the start-up connection into the key handlers;
// does nothing without a connection.
void vx_pumpEvents();

// True when a display connection is open to pump events from.
bool vx_eventSourceOpen();

// Hands one key event (its unshifted X key symbol, a KeySym) to the key handlers.
void vx_pumpKey(bool press, unsigned long sym);
