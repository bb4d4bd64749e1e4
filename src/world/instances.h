// Model instances: placement, rotation, visibility and links between
// models.
#pragma once

#include <cstdint>

// The per-frame link step: linked models follow their parents.
void LinkelesAutomata();
// Places a model with root words 0..2 := -c, b, -a (the sky's placement form).
void Modellhelye(uint32_t model, float a, float b, float c);
