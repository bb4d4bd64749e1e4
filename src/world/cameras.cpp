// Cameras (eye placement and the momentary look; not written yet).
#include "world/cameras.h"

// Eye at once.
void Kamerahelye(float, float, float) {}
// Momentary look from a point at a point.
void KameraIdeUsztatAtmenetiAzonnal(float, float, float, float, float, float) {}
