// Empty bodies of renderer functions whose modules are still being written.
#include <GL/freeglut.h>

#include "core/core_globals.h"
#include "render/event_pump.h"
#include "render/frame.h"
#include "render/limb_drawer.h"
#include "render/model_pass.h"
#include "render/projection.h"

// frame function

// Temporary until the frame function lands: keeps keys flowing and shows
// the window.
void BrvoMindentRenderel() {
    vx_pumpEvents();
    if (vx_life.windowOpen) glutSwapBuffers();
}

// projection

void felkeszit() {}
void felkeszit_marad() {}
void ModellSpecialisSzinezes(int32_t, float, float, float) {}
void ModellSpecialisSzinezesTorol(int32_t) {}

// limb drawer

void BrvoRenderModell(uint32_t, uint32_t) {}

// model pass

void vx_modelPass() {}
