// Vertex-buffer upload: placeholder bodies until the upload module is written.
#include "resources/vertex_upload.h"

void VideokartyabaTolt(uint32_t, uint32_t, uint64_t, uint64_t) {}
void VideokartyabolTorol(uint32_t, uint32_t) {}
