// The frame's X11 event pump: key presses and releases reach the key handlers
// even while GLUT dispatches nothing (the show never returns to GLUT).
#pragma once

// Empties the X event queue of the start-up connection into the key handlers;
// does nothing without a connection.
void vx_pumpEvents();

// True when the frame has an event source to read (Linux: the start-up X
// connection is open; Windows: always, the Esc key is polled).
bool vx_hasEventSource();
