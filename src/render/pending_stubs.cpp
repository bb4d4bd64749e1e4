// Empty bodies of renderer functions whose modules are still being written.
#include "render/model_pass.h"

// model pass

void vx_modelPass() {}
