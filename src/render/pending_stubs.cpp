// Empty bodies of renderer functions whose modules are still being written.
#include "render/event_pump.h"
#include "render/model_pass.h"

// event pump
void vx_pumpEvents() {}

// model pass

void vx_modelPass() {}
