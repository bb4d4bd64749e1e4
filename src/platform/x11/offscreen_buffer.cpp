// Linux bodies of the off-screen buffer for shadow maps: a GLX pbuffer of
// P x P with its own context, sharing textures with the window's context so
// that the shadow maps rendered there can be used on screen.
#include "platform_gl.h"
#include <GL/glxew.h>

#include "core/capabilities.h"
#include "core/platform.h"
#include "render/model_pass.h"
#include "render/post_processing.h"
#include "x11_display.h"

namespace {

// The buffer and its context (made once, kept for the run) and what was
// current before, all on the display that was current at creation.
Display* bufferDisplay = nullptr;
GLXPbuffer buffer = 0;
GLXContext bufferContext = nullptr;
GLXContext windowContext = nullptr;
GLXDrawable windowDraw = 0, windowRead = 0;
bool switchedIn = false;

}  // namespace

bool ElokeszitPBuffer() {
    if (!pbufferthasznalnikellazarnyekokhoz) return false;
    if (buffer && bufferContext) return true;  // made already: one buffer per run
    windowContext = glXGetCurrentContext();
    windowDraw = glXGetCurrentDrawable();
    // The pbuffer calls come through the extension library, set up with the context.
    if (!GLXEW_VERSION_1_3 || !glXGetCurrentReadDrawable || !glXGetCurrentDisplay ||
        !glXChooseFBConfig || !glXCreatePbuffer || !glXCreateNewContext ||
        !glXMakeContextCurrent || !glXDestroyPbuffer)
        return false;
    windowRead = glXGetCurrentReadDrawable();
    Display* dpy = glXGetCurrentDisplay();
    if (!dpy || !windowContext) return false;

    // 8-bit colour and a depth buffer: shadow maps are depth pictures.
    const int attributes[] = {GLX_RED_SIZE,      8, GLX_GREEN_SIZE,    8,
                              GLX_BLUE_SIZE,     8, GLX_DEPTH_SIZE,    16,
                              GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT,
                              GLX_RENDER_TYPE,   GLX_RGBA_BIT,      None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(dpy, DefaultScreen(dpy), attributes, &count);
    if (!configs || count <= 0) {
        if (configs) XFree(configs);
        return false;
    }
    const GLXFBConfig config = configs[0];
    XFree(configs);

    const int size = pbuffer_arnyek_felbontasa;
    const int bufferAttributes[] = {GLX_PBUFFER_WIDTH, size, GLX_PBUFFER_HEIGHT, size,
                                    GLX_LARGEST_PBUFFER, False, None};
    GLXPbuffer made = 0;
    GLXContext context = nullptr;
    // A refused request is an X error, which would otherwise end the program.
    const bool ok = vx_withXErrorsCaught(dpy, [&] {
        made = glXCreatePbuffer(dpy, config, bufferAttributes);
        if (made) context = glXCreateNewContext(dpy, config, GLX_RGBA_TYPE, windowContext, True);
    });
    if (!ok || !made || !context) {
        vx_withXErrorsCaught(dpy, [&] {
            if (context) glXDestroyContext(dpy, context);
            if (made) glXDestroyPbuffer(dpy, made);
        });
        return false;
    }
    bufferDisplay = dpy;
    buffer = made;
    bufferContext = context;
    return true;
}

void PBufferKepCsere(bool on) {
    if (!van_pbuffer || !buffer || on == switchedIn) return;
    if (on) {
        if (!glXMakeContextCurrent(bufferDisplay, buffer, buffer, bufferContext)) return;
        vx_offscreenSizesIn();
        switchedIn = true;
    } else {
        vx_offscreenSizesOut();
        glXMakeContextCurrent(bufferDisplay, windowDraw, windowRead, windowContext);
        switchedIn = false;
    }
}
