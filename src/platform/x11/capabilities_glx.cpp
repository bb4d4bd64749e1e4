// Linux bodies of the capability check and swap control: GLEW and GLX read
// the driver around the shared decision in core/capabilities.cpp.
#include "core/capabilities.h"

#include "platform_gl.h"
#include <GL/glxew.h>

#include "core/core_globals.h"
#include "core/platform.h"
#include "x11_display.h"

namespace {

// Set by the temporary X error handler when the server refuses a request.
bool xErrorSeen = false;

int recordXError(Display*, XErrorEvent*) {
    xErrorSeen = true;
    return 0;
}

}  // namespace

// Initialises GLEW the first time only (its result is not examined: the
// flags of a failed start read as "missing").
void vx_initExtensionLibrary() {
    static bool done = false;
    // GLEW's entry points stay null until it is initialised; one that is
    // set means start-up has initialised it already.
    if (done || glActiveTexture != nullptr) {
        done = true;
        return;
    }
    done = true;
    glewInit();
    glGetError();  // GLEW can leave an error behind
}

// Runs call() under a temporary X error handler and waits for the server's answer.
bool vx_withXErrorsCaught(Display* display, const std::function<void()>& call) {
    if (!display) return false;
    XSync(display, False);  // earlier errors belong to the handler in place
    xErrorSeen = false;
    XErrorHandler previous = XSetErrorHandler(recordXError);
    call();
    XSync(display, False);
    XSetErrorHandler(previous);
    bool ok = !xErrorSeen;
    xErrorSeen = false;
    return ok;
}

void KulsoFvBetoltes() {
    if (fuggvenyekbevannaktoltve) return;
    fuggvenyekbevannaktoltve = 1;
    vx_initExtensionLibrary();

    // The driver's own extension lists, not GLEW's flags: with
    // glewExperimental set GLEW marks an extension present whenever its entry
    // points resolve, which Mesa does for every name it knows.
    vxExtensionSupport ext;
    ext.vertexBufferObject = glewGetExtension("GL_ARB_vertex_buffer_object");
    ext.fragmentShader = glewGetExtension("GL_ARB_fragment_shader");
    ext.vertexShader = glewGetExtension("GL_ARB_vertex_shader");
    ext.pnTriangles = glewGetExtension("GL_ATI_pn_triangles");
    ext.depthTexture = glewGetExtension("GL_ARB_depth_texture");
    ext.shadow = glewGetExtension("GL_ARB_shadow");
    ext.textureCompression = glewGetExtension("GL_ARB_texture_compression");
    ext.sgiSwapControl = glxewGetExtension("GLX_SGI_swap_control");
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
    ext.textureUnits = units;

    vxCapabilityFlags flags = vx_readCapabilityFlags();
    vx_decideCapabilities(ext, btlAPI, szoftveresvideokartya, flags);
    vx_writeCapabilityFlags(flags);
}

void VSync(int interval) {
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable) return;

    // The display's usable list (client and server both), not the client
    // library's alone: an entry point for an extension that the server
    // lacks can raise an X error or crash.
    const char* list = glXQueryExtensionsString(display, DefaultScreen(display));
    switch (vx_chooseSwapControl(list, interval)) {
    case vxSwapControl::Ext:
        if (!glXSwapIntervalEXT) return;  // extension library not initialised yet
        vx_withXErrorsCaught(display, [&] { glXSwapIntervalEXT(display, drawable, interval); });
        break;
    case vxSwapControl::Mesa:
        if (!glXSwapIntervalMESA) return;
        vx_withXErrorsCaught(display, [&] { glXSwapIntervalMESA(static_cast<unsigned>(interval)); });
        break;
    case vxSwapControl::Sgi:
        if (!glXSwapIntervalSGI) return;
        vx_withXErrorsCaught(display, [&] { glXSwapIntervalSGI(interval); });
        break;
    case vxSwapControl::Unavailable:
        break;
    }
}

bool vx_glxSgiSwapControl() { return GLXEW_SGI_swap_control != 0; }
