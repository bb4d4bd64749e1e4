// Key-frame animation playback (per-frame step; not written yet).
#include "world/animation.h"

// The per-frame playback step.
void MindenMozgasElvegez() {}
