// Key-frame animation playback: blends stored frames into the pool.
// Not written yet: the bodies below are empty.
#include "world/animation.h"

void ModellMozgas(uint32_t, double, bool) {}
// The per-frame playback step.
void MindenMozgasElvegez() {}
