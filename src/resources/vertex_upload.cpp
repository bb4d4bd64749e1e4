// Upload of model limbs into GL vertex buffers.
// Not written yet: the body below is empty.
#include "resources/vertex_upload.h"

void ModellVidekoratyabaTolt(uint32_t) {}
