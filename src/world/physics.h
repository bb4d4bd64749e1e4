// Physics and collision: gravity, movement, collisions against limb boxes
// and the ground, step-up, falling.
#pragma once

#include <cstdint>

// The per-frame physics step for models 1..3999.
void MindenUtkozes();
// 1 when some limb of a overlaps some limb of b (b's limbs from firstLimb on);
// with resolve set and testOnly clear it first pushes a out of that pair.
int ModellekMegnezUtkozikE(uint32_t a, uint32_t b, bool resolve, bool testOnly, int firstLimb);
