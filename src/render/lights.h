// Point lights: the light table and the per-model set-up of the GL lights.
#pragma once

#include <cstdint>

// Stores light n (0..127; other numbers are ignored): on, world position,
// colour and radius.
void FenyMegad(int32_t n, bool on, float x, float y, float z, float r, float g, float b, float radius);
// Sets up the GL lights for drawing something at world position (x, y, z).
void FenyIttEloallit(float x, float y, float z);
