// Point lights: the light table and the per-model set-up of the GL lights.
#pragma once

#include <cstdint>

// Stores light n (0..127; other numbers are ignored): on, world position,
// colour and radius.
void FenyMegad(int32_t n, bool on, float x, float y, float z, float r, float g, float b, float radius);
// Sets up the GL lights for drawing something at world position (x, y, z).
void FenyIttEloallit(float x, float y, float z);

// ---- the light table -------------------------------------------------------------------
constexpr int MAX_FENY = 128;
// Point-light words.
constexpr int VX_LIGHT_ON = 0;   // exactly 1.0 is on
constexpr int VX_LIGHT_X = 1;    // world x, y, z (z not negated)
constexpr int VX_LIGHT_Y = 2;
constexpr int VX_LIGHT_Z = 3;
constexpr int VX_LIGHT_RED = 4;
constexpr int VX_LIGHT_GREEN = 5;
constexpr int VX_LIGHT_BLUE = 6;
constexpr int VX_LIGHT_RADIUS = 7;
extern float FenyParameterekGlobal[MAX_FENY][8];
extern uint8_t jatekkornyezettipus;          // 0 table only, 1 light at the hero, 2 at the eye
