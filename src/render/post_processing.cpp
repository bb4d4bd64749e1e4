// Post-processing: render targets, blur, depth of field, glow and the
// composite of the rendered square onto the window.
#include "render/post_processing.h"

void EmulaltTexturaElokeszit() {}
void ModellDofParam(uint32_t, bool, uint8_t, uint8_t) {}
