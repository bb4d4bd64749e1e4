// Display-mode choice and the settings that follow from the display: the
// desktop-size window, the window, the game mode with its three fall-backs,
// the GL strings, the render-target limits and the drawing size.
#include "core/display_mode.h"

#include "platform_gl.h"
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/config_file.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/platform.h"

namespace {

const char* const WINDOW_TITLE = "Brenvolt";

// Desktop sizes the desktop-size window accepts.
const int supportedSizes[][2] = {{1024, 768}, {1152, 864}, {1280, 960}, {1280, 1024},
                                 {1280, 768}, {1280, 720}, {800, 600}};

int glutOpsCreateWindow(const char* title, int x, int y, int w, int h) {
    glutInitWindowSize(w, h);
    glutInitWindowPosition(x < 0 ? -1 : x, y < 0 ? -1 : y);
    return glutCreateWindow(title);
}
void glutOpsGameModeString(const char* mode) { glutGameModeString(mode); }
int glutOpsGameModeGet(int query) { return glutGameModeGet(static_cast<GLenum>(query)); }
void glutOpsEnterGameMode() { glutEnterGameMode(); }
void glutOpsFullScreen() { glutFullScreen(); }
void glutOpsDestroyWindow(int id) { glutDestroyWindow(id); }
int glutOpsGet(int query) { return glutGet(static_cast<GLenum>(query)); }
void glutOpsSetWindowTitle(const char* title) { glutSetWindowTitle(title); }
void glutOpsClearAndSwap() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

void reportActivation() {
    con_prefix("g_Int: ");
    con_message("Aktiv\xe1l\xe1s: %s", felbontaslegyen);
}

void windowOpened(int id) {
    brvoablak = id;
    AblakosMod = 1;
    vx_life.windowOpen = true;
    vx_life.glReady = true;
}

// The desktop-size path; false when the window was given up again.
bool desktopSizeWindow() {
    windowOpened(vx_display.createWindow(WINDOW_TITLE, 99999, 99999, 640, 480));
    vx_display.fullScreen();
    felbontasx = vx_display.get(GLUT_SCREEN_WIDTH);
    felbontasy = vx_display.get(GLUT_SCREEN_HEIGHT);
    for (const auto& s : supportedSizes)
        if (s[0] == felbontasx && s[1] == felbontasy) return true;
    if (NINCSFELBONTASALLITAS_NESZARJAOSSZEARENDSZERT) {
        LehetHDR = 255;
        return true;
    }
    vx_display.destroyWindow(brvoablak);
    vx_life.windowOpen = false;
    vx_life.glReady = false;
    NINCSFELBONTASALLITAS = 0;
    AblakosMod = 0;
    return false;
}

bool tryGameMode() {
    vx_display.gameModeString(felbontaslegyen);
    if (!vx_display.gameModeGet(GLUT_GAME_MODE_POSSIBLE)) return false;
    vx_display.enterGameMode();
    vx_life.windowOpen = true;
    vx_life.glReady = true;
    return true;
}

void reportModeFailure() {
    con_failed();
    con_prefix("g_Int: ");
    con_message("A DEPTH_BUFFER, DOUBLE_BUFFER, RGBA sikertelen");
}

// The game mode, then 1024x768:32, then 800x600:16, then an 800 x 600 window.
void gameModeWithFallbacks() {
    if (tryGameMode()) return;

    reportModeFailure();
    vx_setModeString("1024x768:32");
    RENDERELESPRECIZITAS = 1024;
    reportActivation();
    if (tryGameMode()) return;

    reportModeFailure();
    RENDERELESPRECIZITAS = 512;
    vx_setModeString("800x600:16");
    reportActivation();
    if (tryGameMode()) return;

    reportModeFailure();
    con_prefix("g_Int: ");
    szincsere(5);
    con_printf("Nincs hardveres gyors\xedt\xe1s.");
    con_prefix("g_Int: ");
    // ISO-8859-2 on every platform, the Windows console included.
    con_messageAsIs("K\xeds\xe9rlet a folytat\xe1sra ablakos m\xf3" "dban...");
    windowOpened(vx_display.createWindow(WINDOW_TITLE, -1, -1, 800, 600));
}

}  // namespace

vxDisplayOps vx_display = {
    glutOpsGameModeString, glutOpsGameModeGet, glutOpsEnterGameMode,
    glutOpsCreateWindow,   glutOpsFullScreen,  glutOpsDestroyWindow,
    glutOpsGet,            glutOpsSetWindowTitle, glutOpsClearAndSwap,
};

// Chooses and enters the display mode.
void vx_chooseDisplayMode() {
    if (NINCSFELBONTASALLITAS) {
        con_prefix("g_Int: ");
        con_message("3D grafika aktiv\xe1l\xe1sa ...");
    } else {
        reportActivation();
    }

    bool chosen = NINCSFELBONTASALLITAS && desktopSizeWindow();
    if (!chosen && AblakosMod) {
        int w = 800, h = 600;
        if (ablakosfelbontasx) {
            w = ablakosfelbontasx;
            h = ablakosfelbontasy;
        } else if (RENDERELESPRECIZITAS == 1024) {
            w = 1024;
            h = 768;
        }
        windowOpened(vx_display.createWindow(WINDOW_TITLE, -1, -1, w, h));
        chosen = true;
    }
    if (!chosen) gameModeWithFallbacks();

    if (inditasnalkepernyotorol) vx_display.clearAndSwap();
    vx_display.setWindowTitle(WINDOW_TITLE);
}

// Stores the GL strings; prints the graphics card with hardware OpenGL.
void vx_reportGPU(const char* renderer, const char* vendor, const char* version) {
    if (btlAPI == 0) {
        con_printf("\n");
        con_prefix("g_Int: ");
        con_message("GPU: ");
    }
    glrenderelo = renderer;
    glgyarto = vendor;
    glverzio = version;
    glverziosz = version ? static_cast<float>(strtod(version, nullptr)) : 0.0f;
    if (btlAPI == 0) {
        szincsere(2);
        con_printf("%s %s", vendor ? vendor : "", renderer ? renderer : "");
    }
}

// A small largest texture lowers the render targets; below 512 also no glow.
void vx_applyTextureLimit(int maxTextureSize) {
    if (maxTextureSize <= 1023 && RENDERELESPRECIZITAS == 1024) RENDERELESPRECIZITAS = 512;
    if (maxTextureSize <= 511) {
        RENDERELESPRECIZITAS = 128;
        LehetHDR = 255;
    }
}

// The version line: the first three characters of the version and OK from 1.9 on.
void vx_reportGLVersion() {
    if (btlAPI != 0) return;
    con_printf("\n");
    con_prefix("g_Int:");
    if (!glverzio) {
        con_messagePadded("%s", vx_glVersionMissing);
        con_result(false, false);
        return;
    }
    if (strlen(glverzio) > 2)
        con_messagePadded("%s %c%c%c", vx_glVersionText, glverzio[0], glverzio[1], glverzio[2]);
    else
        con_messagePadded("%s", vx_glVersionUnknown);
    con_result(glverziosz >= 1.9f, false);
}

// Pixel format and refresh rate as GLUT reports them.
void vx_reportPixelFormat() {
    con_printf("\n");
    con_prefix("g_Int:");
    if (AblakosMod) con_message(" ...RGBA\n");
    else con_message(" ...RGBA&%db/p\n", vx_display.gameModeGet(GLUT_GAME_MODE_PIXEL_DEPTH));
    con_message("       ...FRQ %dHz\n", vx_display.gameModeGet(GLUT_GAME_MODE_REFRESH_RATE));
}

// The drawing size and the mode string that describes it.
void vx_readScreenSize() {
    if (!AblakosMod) {
        felbontasx = vx_display.gameModeGet(GLUT_GAME_MODE_WIDTH);
        felbontasy = vx_display.gameModeGet(GLUT_GAME_MODE_HEIGHT);
        snprintf(felbontaslegyen, sizeof felbontaslegyen, "%dx%d:%d", felbontasx, felbontasy,
                 vx_display.gameModeGet(GLUT_GAME_MODE_PIXEL_DEPTH));
    } else {
        // A window draws at its own size: the viewport, the aspect, the render
        // square and the mouse centre all follow it. The desktop-size window
        // covers the screen; the switch stays set only when it was kept.
        const bool screen = NINCSFELBONTASALLITAS != 0;
        felbontasx = vx_display.get(screen ? GLUT_SCREEN_WIDTH : GLUT_WINDOW_WIDTH);
        felbontasy = vx_display.get(screen ? GLUT_SCREEN_HEIGHT : GLUT_WINDOW_HEIGHT);
        snprintf(felbontaslegyen, sizeof felbontaslegyen, "%dx%d", felbontasx, felbontasy);
    }
    if (felbontasy <= 767 && RENDERELESPRECIZITAS > 512) RENDERELESPRECIZITAS = 512;
    if (felbontasy <= 1023) ARNYEK_SPECIALIS_NEMXYMINOSEG_LEHET = 1;
}

void vx_readDriverFacts() {
    vx_reportGPU(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                 reinterpret_cast<const char*>(glGetString(GL_VENDOR)),
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    vx_applyTextureLimit(maxTexture);
}
