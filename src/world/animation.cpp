// Key-frame animation playback: blends stored frames into the pool.
// Not written yet: the body below is empty.
#include "world/animation.h"

void ModellMozgas(uint32_t, double, bool) {}
