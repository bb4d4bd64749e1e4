// The frame's X11 event pump. The keyboard is grabbed on the root window at
// start-up, so GLUT never sees key events on Linux: this is the only road
// keys take. X key symbols become the codes of the GLUT key handlers.
#include "core/platform.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "core/input.h"
#include "core/shutdown.h"
#include "linux_platform.h"
#include "x11_display.h"

// Hands one key event to the handlers: the special row first, then the
// common call with the low byte of the symbol (so Left also holds 0x51).
void vx_pumpKey(bool press, unsigned long sym) {
    if (press && sym == XK_Escape) Leallit();

    int special = -1;
    if (sym == XK_Return) special = 13;
    else if (sym >= XK_Left && sym <= XK_Down) special = 100 + static_cast<int>(sym - XK_Left);
    else if (sym >= XK_F1 && sym <= XK_F10) special = 1 + static_cast<int>(sym - XK_F1);

    if (special >= 0) {
        if (press) GombMegnyom(special, 0, 0);
        else GombElenged(special, 0, 0);
    } else if (sym == XK_KP_0 || sym == XK_KP_Insert) {
        // The keypad's 0 key reads as KP_Insert while NumLock is off.
        if (press) GombGepel('0', 0, 0);
        else GombElengedg('0', 0, 0);
    }

    const unsigned char low = static_cast<unsigned char>(sym & 0xff);
    if (press) GombGepel(low, 0, 0);
    else GombElengedg(low, 0, 0);
}

bool vx_eventSourceOpen() { return displaydd != nullptr; }

// Reads every pending event; only key presses and releases are kept.
void vx_pumpEvents() {
    if (!displaydd) return;
    XFlush(displaydd);
    while (XPending(displaydd) > 0) {
        XEvent ev;
        XNextEvent(displaydd, &ev);
        if (ev.type != KeyPress && ev.type != KeyRelease) continue;
        vx_pumpKey(ev.type == KeyPress, XLookupKeysym(&ev.xkey, 0));
    }
}
