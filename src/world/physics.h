// Physics and collision: gravity, movement, collisions against limb boxes
// and the ground, step-up, falling.
#pragma once

#include <cstdint>

// The per-frame physics step for models 1..3999.
void MindenUtkozes();
// 1 when some limb of a overlaps some limb of b (b's limbs from firstLimb on);
// with resolve set and testOnly clear it first pushes a out of that pair.
int ModellekMegnezUtkozikE(uint32_t a, uint32_t b, bool resolve, bool testOnly, int firstLimb);
// Tests m against every other loaded collision model, forward (0..3999) or in
// reverse (3999..1); with resolve set every contact found is pushed out.
// 1 on a contact (with resolve: more than four models hit), else 0.
int ModellMegnezUtkozikE(uint32_t m, bool resolve, bool unused, bool reverse);
// Step-up test: may give m an upward speed of 0.6 when a low obstacle stands
// ahead of it; m's position is the same afterwards.
void ModellLepcsoztetes(int m);
