// Cameras (eye placement, the momentary look, the look angles and the
// per-frame cameras; not written yet).
#include "world/cameras.h"

// Eye at once.
void Kamerahelye(float, float, float) {}
// Glide targets.
void KameraIdeUsztat(float, float, float, float, float, float, float, float) {}
// One glide step.
void KameraIdeUsz() {}
// Momentary look from a point at a point.
void KameraIdeUsztatAtmenetiAzonnal(float, float, float, float, float, float) {}
// Look angles from a point to a point.
void InnetOdaNez(float, float, float, float, float, float, float&, float&, float&) {}
// One step of the free diagnostic camera.
void KameraIranyit() {}
// One step of the general camera.
void AltalanosKamera() {}
