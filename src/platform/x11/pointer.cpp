// Pointer moves on X11, each on a connection of its own.
#include <X11/Xlib.h>

#include "linux_platform.h"

// Moves the X pointer to (x, y) of the root window.
void EgerMozgatAbszolut(int x, int y) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, x, y);
    XCloseDisplay(d);
}

// Moves the X pointer by (dx, dy) from where it is.
void EgerMozgatRelativ(int dx, int dy) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    XWarpPointer(d, None, None, 0, 0, 0, 0, dx, dy);
    XCloseDisplay(d);
}
