// Model instances (placement, turning, the per-frame link step and the sky
// placement form; not written yet).
#include "world/instances.h"

// The per-frame link step.
void LinkelesAutomata() {}
// The standard placement.
void Modellelhelyez(uint32_t, float, float, float) {}
// Turns a model.
void ModellIve(uint32_t, float, float, float) {}
// The sky's placement form.
void Modellhelye(uint32_t, float, float, float) {}
// Angles into 0..360.
void wrap(float&) {}
void wrap(double&) {}
