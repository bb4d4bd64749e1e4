// Windows bodies of the off-screen buffer for shadow maps: a WGL pbuffer of
// P x P that can be bound as an RGBA texture, with a rendering context of
// its own. Made once and kept for the run.
#include "render/post_processing.h"

#include "windows_platform.h"

#include <cstring>

#include "render/model_pass.h"

namespace {

HDC windowDC = nullptr;
HGLRC windowRC = nullptr;
HPBUFFERARB buffer = nullptr;
HDC bufferDC = nullptr;
HGLRC bufferRC = nullptr;
bool switchedIn = false;

template <typename T>
bool fetch(T& entry, const char* name) {
    entry = reinterpret_cast<T>(vx_entryPoint(name));
    return entry != nullptr;
}

// Gives back a buffer that was made but cannot be used.
void release() {
    if (bufferRC) wglDeleteContext(bufferRC);
    if (bufferDC) wglReleasePbufferDCARB(buffer, bufferDC);
    if (buffer) wglDestroyPbufferARB(buffer);
    buffer = nullptr;
    bufferDC = nullptr;
    bufferRC = nullptr;
}

}  // namespace

bool ElokeszitPBuffer() {
    if (!pbufferthasznalnikellazarnyekokhoz) return false;
    if (buffer && bufferRC) return true;  // made already: one buffer per run
    windowDC = wglGetCurrentDC();
    windowRC = wglGetCurrentContext();
    if (!windowDC || !windowRC) return false;
    if (!fetch(wglGetExtensionsStringARB, "wglGetExtensionsStringARB")) return false;
    const char* wgl = wglGetExtensionsStringARB(windowDC);
    if (!wgl) return false;

    const bool pbuffer = strstr(wgl, "WGL_ARB_pbuffer") && fetch(wglCreatePbufferARB, "wglCreatePbufferARB") &&
                         fetch(wglGetPbufferDCARB, "wglGetPbufferDCARB") &&
                         fetch(wglReleasePbufferDCARB, "wglReleasePbufferDCARB") &&
                         fetch(wglDestroyPbufferARB, "wglDestroyPbufferARB") &&
                         fetch(wglQueryPbufferARB, "wglQueryPbufferARB");
    const bool pixelFormat =
        strstr(wgl, "WGL_ARB_pixel_format") && fetch(wglChoosePixelFormatARB, "wglChoosePixelFormatARB");
    const bool renderTexture = strstr(wgl, "WGL_ARB_render_texture") &&
                               fetch(wglBindTexImageARB, "wglBindTexImageARB") &&
                               fetch(wglReleaseTexImageARB, "wglReleaseTexImageARB") &&
                               fetch(wglSetPbufferAttribARB, "wglSetPbufferAttribARB");
    if (!pbuffer || !pixelFormat || !renderTexture) return false;

    const int formatAttributes[] = {WGL_SUPPORT_OPENGL_ARB, 1, WGL_DRAW_TO_PBUFFER_ARB, 1,
                                    WGL_BIND_TO_TEXTURE_RGBA_ARB, 1, WGL_RED_BITS_ARB, 8,
                                    WGL_GREEN_BITS_ARB, 8, WGL_BLUE_BITS_ARB, 8,
                                    WGL_ALPHA_BITS_ARB, 8, WGL_DEPTH_BITS_ARB, 16,
                                    WGL_DOUBLE_BUFFER_ARB, 0, 0};
    const float noFloats[] = {0.0f, 0.0f};
    int format = 0;
    UINT count = 0;
    HDC screen = GetDC(nullptr);
    const BOOL chosen = wglChoosePixelFormatARB(screen, formatAttributes, noFloats, 1, &format, &count);
    ReleaseDC(nullptr, screen);
    if (!chosen || count == 0) return false;

    const int size = pbuffer_arnyek_felbontasa;
    const int bufferAttributes[] = {WGL_TEXTURE_FORMAT_ARB, WGL_TEXTURE_RGBA_ARB, WGL_TEXTURE_TARGET_ARB,
                                    WGL_TEXTURE_2D_ARB, 0};
    HPBUFFERARB made = wglCreatePbufferARB(windowDC, format, size, size, bufferAttributes);
    if (!made) return false;
    HDC madeDC = wglGetPbufferDCARB(made);
    HGLRC madeRC = madeDC ? wglCreateContext(madeDC) : nullptr;
    if (!madeRC) {
        if (madeDC) wglReleasePbufferDCARB(made, madeDC);
        wglDestroyPbufferARB(made);
        return false;
    }
    // The shadow maps drawn there are used on screen: the contexts share textures.
    wglShareLists(windowRC, madeRC);
    buffer = made;
    bufferDC = madeDC;
    bufferRC = madeRC;

    // A buffer of another size is no use for the shadow maps: it is given
    // back, so a later call tries anew instead of finding it made.
    int width = 0, height = 0;
    wglQueryPbufferARB(buffer, WGL_PBUFFER_WIDTH_ARB, &width);
    wglQueryPbufferARB(buffer, WGL_PBUFFER_HEIGHT_ARB, &height);
    if (width == size && height == size) return true;
    release();
    return false;
}

void PBufferKepCsere(bool on) {
    if (!van_pbuffer || !buffer || on == switchedIn) return;
    if (on) {
        if (!wglMakeCurrent(bufferDC, bufferRC)) return;
        vx_offscreenSizesIn();
        switchedIn = true;
    } else {
        vx_offscreenSizesOut();
        wglMakeCurrent(windowDC, windowRC);
        switchedIn = false;
    }
}
