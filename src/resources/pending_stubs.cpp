// Empty bodies of resource functions whose modules are still being written.
#include "resources/glm_loader.h"

// model loader

void ModellBetolt(const char*, int) {}
