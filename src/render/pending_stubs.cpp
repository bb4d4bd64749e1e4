// Empty bodies of renderer functions whose modules are still being written.
#include "render/event_pump.h"
#include "render/frame.h"
#include "render/limb_drawer.h"
#include "render/projection.h"

// event pump
void vx_pumpEvents() {}

// frame function

void BrvoMindentRenderel() {}

// projection

void felkeszit() {}
void felkeszit_marad() {}
void ModellSpecialisSzinezes(int32_t, float, float, float) {}
void ModellSpecialisSzinezesTorol(int32_t) {}

// limb drawer

void BrvoRenderModell(uint32_t, uint32_t) {}

