// Shutdown: closes the display, deletes "rediruz.log" and the queued unpacked
// files, frees the scratch buffer, the GL textures and the polygon pool, and
// ends the process. It touches GLUT and GL only once they are up, so it is
// safe from every caller, including a pool failure before GLUT starts.
#include "core/shutdown.h"

#include "platform_gl.h"
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/console.h"
#include "core/core_globals.h"
#include "core/platform.h"

void Leallit() { vx_shutdown(0); }

void vx_shutdown(int status) {
    con_prefix("g_Int: ");
    con_message("Ablakok bez\xe1r\xe1sa...");
    vx_giveBackGammaRamp();
    if (vx_life.glutReady && vx_life.windowOpen) {
        if (AblakosMod) {
            if (brvoablak) glutDestroyWindow(brvoablak);
        } else {
            glutLeaveGameMode();
        }
    }
    remove("rediruz.log");
    con_printf("\n");
    con_prefix("e_Int: ");
    con_message("T\xe1rol\xf3k felszabad\xedt\xe1sa...");

    std::free(UVfeltoltGLOBAL);
    UVfeltoltGLOBAL = nullptr;
    UVfeltoltGLOBALmeret = 0;

    vx_releaseResources();

    vx_releasePolygonPool();

    con_prefix("e_Int: ");
    con_message("Program lez\xe1r\xe1sa...");
    con_printf("\n");
    if (strlen(leallitfilenev) > 1) vx_startDocument(leallitfilenev);
    fflush(nullptr);
    vx_consoleCodePageRestore();
    std::exit(status);
}
