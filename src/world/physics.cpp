// Physics and collision (per-frame step; not written yet).
#include "world/physics.h"

// The per-frame physics step.
void MindenUtkozes() {}
// The limb-box test; until it is written nothing touches anything.
int ModellekMegnezUtkozikE(uint32_t, uint32_t, bool, bool, int) { return 0; }
// The model scan; until the box test is written nothing is hit.
int ModellMegnezUtkozikE(uint32_t, bool, bool, bool) { return 0; }
// The step-up test; until the box test is written there is nothing to climb.
void ModellLepcsoztetes(int) {}
