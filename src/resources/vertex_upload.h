// Upload of model limbs into GL vertex buffers.
#pragma once

#include <cstdint>

// Uploads every limb of model m and marks its buffers current (header word 9).
void ModellVidekoratyabaTolt(uint32_t m);
