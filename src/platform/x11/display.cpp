// The X connection: opened at start-up with a keyboard grab on the root
// window, so that keys reach the engine whatever window has the focus.
#include <X11/Xlib.h>

#include "core/console.h"
#include "core/platform.h"
#include "core/shutdown.h"
#include "x11_display.h"

Display* displaydd = nullptr;
Window windowdd = 0;

void vx_openDisplay() {
    displaydd = XOpenDisplay(nullptr);
    if (!displaydd) {
        con_prefix("g_Int: ");
        con_messagePadded("Az X megjelen\xedt\xf5 nem nyithat\xf3 meg (DISPLAY)");
        con_result(false);
        vx_shutdown(1);
    }
    windowdd = DefaultRootWindow(displaydd);
    XGrabKeyboard(displaydd, windowdd, True, GrabModeAsync, GrabModeAsync, CurrentTime);
}
