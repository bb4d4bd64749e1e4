// Particle systems (the per-frame steps; not written yet).
#include "world/particles.h"

// Polygon-glued particles.
void ReszecskeSokszogCiklus() {}
// Moves and draws the particles.
void ReszecskekFeldolgoz(bool) {}
