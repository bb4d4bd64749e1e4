// Empty bodies of resource functions whose modules are still being written.
#include "resources/glm_loader.h"

