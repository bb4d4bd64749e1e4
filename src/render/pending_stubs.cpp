// Empty bodies of renderer functions whose modules are still being written.
#include "render/limb_drawer.h"
#include "render/model_pass.h"

// limb drawer

void BrvoRenderModell(uint32_t, uint32_t) {}

// model pass

void vx_modelPass() {}
