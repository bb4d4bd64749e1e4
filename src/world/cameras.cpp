// Cameras (eye placement, the momentary look and the per-frame cameras; not
// written yet).
#include "world/cameras.h"

// Eye at once.
void Kamerahelye(float, float, float) {}
// Momentary look from a point at a point.
void KameraIdeUsztatAtmenetiAzonnal(float, float, float, float, float, float) {}
// One step of the free diagnostic camera.
void KameraIranyit() {}
// One step of the general camera.
void AltalanosKamera() {}
