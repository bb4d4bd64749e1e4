// Linux bodies of the platform functions whose Windows bodies differ
// (those live in src/platform/windows/).
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <signal.h>

#include <cstdlib>

#include "core/frame_hold.h"
#include "core/shutdown.h"

void vx_startDocument(const char*) {
    // Linux has no "start" command and nothing names a document here.
}

void vx_holdShownFrame() {
    static const bool hold = std::getenv("VEXEL_STOP_EACH_FRAME") != nullptr;
    if (!hold) return;
    // The swap only queues the picture; once the server has handled every
    // request, whoever reads the screen sees this frame.
    if (Display* d = glXGetCurrentDisplay()) XSync(d, False);
    raise(SIGSTOP);
}
