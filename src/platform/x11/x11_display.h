// X11 state and helpers of the Linux build: the start-up connection that the
// event pump reads and the X error guard (neither exists in the Windows
// build). Included only by the X11 bodies and by tests and tools that open
// the connection themselves.
#pragma once

#include <functional>

#include <X11/Xlib.h>

extern Display* displaydd;  // X connection (event pump, grab)
extern Window windowdd;     // its root window

// Runs call() with a temporary X error handler so that an error raised by
// the server cannot end the process; true when the server raised none.
bool vx_withXErrorsCaught(Display* display, const std::function<void()>& call);
