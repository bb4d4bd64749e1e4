// Empty bodies of renderer functions whose modules are still being written.
#include "render/event_pump.h"

// event pump
void vx_pumpEvents() {}
