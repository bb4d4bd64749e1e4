// X11 body of the frame hold: under VEXEL_STOP_EACH_FRAME the program stops
// itself after every shown frame, so a test can grab each frame in turn.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <signal.h>

#include <cstdlib>

#include "core/platform.h"

void vx_holdShownFrame() {
    static const bool hold = std::getenv("VEXEL_STOP_EACH_FRAME") != nullptr;
    if (!hold) return;
    // The swap only queues the picture; once the server has handled every
    // request, whoever reads the screen sees this frame.
    if (Display* d = glXGetCurrentDisplay()) XSync(d, False);
    raise(SIGSTOP);
}
