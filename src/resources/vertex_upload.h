// Upload of model limbs into GL vertex buffers: the three static buffers of a
// limb (positions, texture coordinates, normals), named in ModellekVideoH.
#pragma once

#include <cstdint>

// Uploads limbs 1..limb count of model m and marks its buffers current (header word 9).
void ModellVidekoratyabaTolt(uint32_t m);
// Builds limb l's buffers from pool polygons first..last (inclusive); a range
// outside the used pool, a clone or a failed allocation leaves it unbuffered.
void VideokartyabaTolt(uint32_t m, uint32_t l, uint64_t first, uint64_t last);
// Rebuilds limb l's buffers from its own range and marks the model's buffers current.
void ModellVGAujratolt(uint32_t m, uint32_t l);
// Deletes limb l's buffers (a clone only forgets its source's) and zeroes its record.
void VideokartyabolTorol(uint32_t m, uint32_t l);
