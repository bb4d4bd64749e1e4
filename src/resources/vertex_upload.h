// Upload of model limbs into GL vertex buffers.
#pragma once

#include <cstdint>

// Uploads every limb of model m and marks its buffers current (header word 9).
void ModellVidekoratyabaTolt(uint32_t m);
// Builds limb l's buffers from pool polygons first..last (inclusive).
void VideokartyabaTolt(uint32_t m, uint32_t l, uint64_t first, uint64_t last);
// Deletes limb l's buffers and zeroes its record.
void VideokartyabolTorol(uint32_t m, uint32_t l);
