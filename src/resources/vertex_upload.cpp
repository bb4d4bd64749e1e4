// Upload of model limbs into GL vertex buffers.
// Not written yet: the bodies below are empty.
#include "resources/vertex_upload.h"

void ModellVidekoratyabaTolt(uint32_t) {}
void VideokartyabaTolt(uint32_t, uint32_t, uint64_t, uint64_t) {}
void VideokartyabolTorol(uint32_t, uint32_t) {}
