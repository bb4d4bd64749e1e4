// Cloth wave and falling apart: waves a limb's pool triangles for one draw
// and puts them back afterwards.
#pragma once

#include <cstdint>

// Saves and waves the triangles [first, end).
void BRVO_ruhaszim_BE(uint64_t first, uint64_t end, float ampX, float ampZ,
                      float phaseX, float phaseZ, double frequency);
// Restores the triangles [first, end) from the save buffer.
void BRVO_ruhaszim_KI(uint64_t first, uint64_t end);
