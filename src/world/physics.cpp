// Physics and collision (per-frame step; not written yet).
#include "world/physics.h"

// The per-frame physics step.
void MindenUtkozes() {}
