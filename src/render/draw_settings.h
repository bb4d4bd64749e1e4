// Per-model draw settings: culling, curved-triangle tessellation and small
// matrix helpers.
#pragma once

#include <cstdint>

// Switches curved-triangle tessellation on at the given level.
void HaromszogTruformIndit(int32_t level);
// Switches curved-triangle tessellation off.
void HaromszogTruformLekapcsol();
// Transposes a 4x4 float matrix in place.
void transposeMatrix(float* m);
