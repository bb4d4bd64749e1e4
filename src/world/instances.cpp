// Model instances (the per-frame link step and the sky placement form; not
// written yet).
#include "world/instances.h"

// The per-frame link step.
void LinkelesAutomata() {}
// The sky's placement form.
void Modellhelye(uint32_t, float, float, float) {}
// Rotation of a point by three angles.
void PontElforgat3D(float&, float&, float&, float, float, float, int8_t) {}
