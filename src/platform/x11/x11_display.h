// X11 state and helpers of the Linux build: the start-up connection that the
// event pump reads, the key mapping of the pump, the X error guard and the
// X pointer moves (none of these exist in the Windows build).
#pragma once

#include <functional>

#include <X11/Xlib.h>

extern Display* displaydd;  // X connection (event pump, grab)
extern Window windowdd;     // its root window

// Hands one key event (its unshifted key symbol) to the key handlers.
void vx_pumpKey(bool press, KeySym sym);

// Runs call() with a temporary X error handler so that an error raised by
// the server cannot end the process; true when the server raised none.
bool vx_withXErrorsCaught(Display* display, const std::function<void()>& call);

// Moves the X pointer to (x, y) of the root window / by (dx, dy).
void EgerMozgatAbszolut(int x, int y);
void EgerMozgatRelativ(int dx, int dy);
