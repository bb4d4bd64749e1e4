// Post-processing: blur, depth of field, glow and the composite.
// Not written yet: the body below is empty.
#include "render/post_processing.h"

void ModellDofParam(uint32_t, bool, uint8_t, uint8_t) {}
