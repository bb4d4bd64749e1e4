// The remote-controlled program: shared start-up, the start-up screen shown
// and removed (as the loading stage does), then the GLUT main loop with the
// command step as its script step.
#include "app/remote.h"

#include <GL/freeglut.h>

#include "app/main_loop.h"
#include "app/startup.h"
#include "show/command_file.h"
#include "show/startup_screen.h"

void vx_commandStep() {
    while (!FileScriptMainLoop()) {
    }
}

int vx_remoteMain(int argc, char** argv) {
    vx_startEngine(argc, argv);
    engineSzovegStubTorol();
    vx_scriptStep = vx_commandStep;
    glutMainLoop();
    return 0;
}
