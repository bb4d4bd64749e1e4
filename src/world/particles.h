// Particle systems: emitters, polygon-glued particles, moving and drawing.
#pragma once

// Moves particles that are glued to model polygons along with them.
void ReszecskeSokszogCiklus();
// Moves every switched-on emitter's particles by one frame and draws them
// unless simulateOnly is set.
void ReszecskekFeldolgoz(bool simulateOnly);
