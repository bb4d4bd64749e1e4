// Model instances: placement, rotation, visibility and links between
// models.
#pragma once

#include <cstdint>

// The per-frame link step: linked models follow their parents.
void LinkelesAutomata();
// Places a model at world (x, y, z): root words 0..2 := x, y, -z.
void Modellelhelyez(uint32_t model, float x, float y, float z);
// Turns a model: each angle wrapped into 0..360, root words 3..5 := 360 - angle.
void ModellIve(uint32_t model, float ax, float ay, float az);
// Places a model with root words 0..2 := -c, b, -a (the sky's placement form).
void Modellhelye(uint32_t model, float a, float b, float c);
// Brings an angle into 0..360 in place by whole turns.
void wrap(float& angle);
void wrap(double& angle);
