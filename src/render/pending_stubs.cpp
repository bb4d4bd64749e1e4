// Empty bodies of renderer functions whose modules are still being written.
#include "render/event_pump.h"
#include "render/limb_drawer.h"

// event pump
void vx_pumpEvents() {}

// limb drawer

void BrvoRenderModell(uint32_t, uint32_t) {}
