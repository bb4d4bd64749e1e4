// The per-frame main loop and the display callback that runs it: the script
// step, input, cameras, one frame. In the show the script step plays the whole
// show, drawing its own frames, and the program ends with it, so the pass runs
// once; the remote program's command step returns when a frame is due.
#include "app/main_loop.h"

#include <GL/freeglut.h>

#include "core/core_globals.h"
#include "core/input.h"
#include "render/frame.h"
#include "show/show_runner.h"
#include "show/startup_screen.h"
#include "world/cameras.h"
#include "world/hero.h"
#include "world/hero_state.h"

void (*vx_scriptStep)() = ScriptMainLoop;

// Display and idle callback.
void MegjelenitesFunkcio() { FoCiklus(); }

// A display callback that draws nothing.
void MegjelenitesFunkcio_fake() {}

// One pass of the per-frame function.
void FoCiklus() {
    vx_scriptStep();
    // GLUT polls the joystick only on request (poll interval 0).
    if (vx_life.windowOpen) glutForceJoystickFunc();
    if (fohosiranyithatosag) FohosIranyit();
    if (diagcamera) KameraIranyit();
    // Also runs when the free camera has just handed over in this pass.
    if (!diagcamera) AltalanosKamera();
    GombCacheTorol();
    BrvoMindentRenderel();
    engineStubKiFade();
}
