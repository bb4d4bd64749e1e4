// Vertex-buffer upload: builds and deletes the GL buffers of one limb.
#pragma once

#include <cstdint>

// Builds limb l's buffers from pool polygons first..last (inclusive).
void VideokartyabaTolt(uint32_t m, uint32_t l, uint64_t first, uint64_t last);
// Deletes limb l's buffers and zeroes its record.
void VideokartyabolTorol(uint32_t m, uint32_t l);
