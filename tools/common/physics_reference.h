// The physics step written out plainly, as the yardstick for the engine's
// step: every contact repeated up to 255 times, every pass over all 4000
// model slots. The physics test compares the engine with it bit for bit and
// the physics benchmark times the two side by side; the engine never uses it.
#pragma once

#include <cstdint>

// One physics step over models 1..3999 on the engine's tables, as the
// engine's MindenUtkozes must leave them.
void vxtool_plainPhysicsStep();

// The limb-box test of a against b (b's limbs from max(1, firstLimb) on),
// pushing a out of the first overlapping pair when resolve is set and
// testOnly clear.
int vxtool_plainBoxTest(uint32_t a, uint32_t b, bool resolve, bool testOnly, int firstLimb);

// The scan of m against every other loaded collision model, forward over
// 0..3999 or in reverse over 3999..1.
int vxtool_plainModelScan(uint32_t m, bool resolve, bool reverse);
