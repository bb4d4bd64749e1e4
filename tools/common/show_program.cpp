// The program's start-up replayed by the tools (show benchmark, show sheet):
// one copy of the order in which the program opens its window and sets up GL.
#include "show_program.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/capabilities.h"
#include "core/config_file.h"
#include "core/console.h"
#include "core/core_globals.h"
#include "core/display_mode.h"
#include "app/engine_init.h"
#include "core/polygon_pool.h"
#include "render/render_state.h"
#include "x11_display.h"

bool vxtool_enterRunTree(const char* tool) {
    if (chdir((std::string(VEXEL_DIST) + "/bin").c_str()) == 0) return true;
    std::fprintf(stderr, "%s: no run tree at %s\n", tool, VEXEL_DIST);
    return false;
}

void vxtool_openShowWindow(int w, int h, double clockStep, const char* title) {
    vx_useFakeClock(1000.0, clockStep);
    displaydd = XOpenDisplay(nullptr);  // the frame's event pump reads it (no grab)
    if (displaydd) windowdd = DefaultRootWindow(displaydd);
    ModellekMemoriaElokeszul();
    char mode[32];
    std::snprintf(mode, sizeof mode, "%dx%d:%d", w, h, w > 800 ? 32 : 16);
    vx_setModeString(mode);
    RENDERELESPRECIZITAS = w > 800 ? 1024 : 512;
    Celllathatosag *= 16.0f;
    KorvonalSzelessegeAlap *= 1.8f;
    int glutArgc = 0;
    glutInit(&glutArgc, nullptr);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    vx_life.glutReady = true;
    vx_readConfig();
    glutInitWindowSize(w, h);
    brvoablak = glutCreateWindow(title);
    AblakosMod = 1;
    vx_life.windowOpen = vx_life.glReady = true;
    vx_readDriverFacts();
    vx_readScreenSize();
    vx_initExtensionLibrary();
    VSync(0);
}

int vxtool_silenceStdout() {
    std::fflush(stdout);
    const int saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, 1);
        close(null);
    }
    return saved;
}

void vxtool_restoreStdout(int saved) {
    std::fflush(stdout);
    if (saved < 0) return;
    dup2(saved, 1);
    close(saved);
}
