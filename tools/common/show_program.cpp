// The program's start-up replayed by the tools (show benchmark, show sheet):
// the program's own start-up steps around a window of the tool's size.
#include "show_program.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/startup.h"
#include "core/core_globals.h"
#include "core/frame_clock.h"
#include "x11_display.h"

bool vxtool_enterRunTree(const char* tool) {
    if (chdir((std::string(VEXEL_DIST) + "/bin").c_str()) == 0) return true;
    std::fprintf(stderr, "%s: no run tree at %s\n", tool, VEXEL_DIST);
    return false;
}

void vxtool_openGLWindow(int* argc, char** argv, int w, int h, const char* title) {
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(w, h);
    glutCreateWindow(title);
    glewExperimental = GL_TRUE;
    glewInit();
    glGetError();  // GLEW may leave an error behind
}

void vxtool_openShowWindow(int w, int h, double clockStep, const char* title) {
    vx_useFakeClock(1000.0, clockStep);
    displaydd = XOpenDisplay(nullptr);  // the frame's event pump reads it (no grab)
    if (displaydd) windowdd = DefaultRootWindow(displaydd);
    char mode[32];
    std::snprintf(mode, sizeof mode, "%dx%d:%d", w, h, w > 800 ? 32 : 16);
    vx_prepareEngineMemory(mode, w > 800 ? 1024 : 512);
    vx_initGlutAndConfig();
    // The program's last display-mode fall-back: a window of its own size.
    glutInitWindowSize(w, h);
    brvoablak = glutCreateWindow(title);
    AblakosMod = 1;
    vx_life.windowOpen = vx_life.glReady = true;
    vx_setUpGL();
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
