// Physics and collision: gravity, movement, collisions against limb boxes
// and the ground, step-up, falling.
#pragma once

// The per-frame physics step for models 1..3999.
void MindenUtkozes();
