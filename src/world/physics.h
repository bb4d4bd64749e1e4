// Physics and collision: gravity, the ground, hard landings, push-out between
// the limb boxes of collision-enabled models, movement by velocity, the box
// test and model scans that hero control and the walk orders share, step-up.
#pragma once

#include <cstdint>

// ---- state ---------------------------------------------------------------------
// Gravity vector: x and z stay 0; y is -0.3 at start and the particles read it too.
extern float ygravitacio;
extern float xgravitacio, zgravitacio;
// Landing speed above which a landing is hard (2.3); 0 or less: never hard.
extern float fohosmeguthetimagathanagyotesik;
// A hard landing happened; the hero's fall query reads and clears it.
extern uint8_t afohoseppmostesettnagyot;
// Model whose limb-1 box stands for the face under test during a push-out.
// Faces are tested as plain boxes, so the probe model itself is never written.
constexpr uint32_t UTKOZES_SZONDA = 6;
// The second model's limb where the box test last stopped.
extern uint16_t UtolsoVizsgaltKettesLimb;

// ---- operations ----------------------------------------------------------------
// The per-frame physics step for models 1..3999.
void MindenUtkozes();
// 1 when some limb of a overlaps some limb of b (b's limbs from firstLimb on);
// with resolve set and testOnly clear it first pushes a out of that pair.
// Model numbers past the table answer 0 and change nothing.
int ModellekMegnezUtkozikE(uint32_t a, uint32_t b, bool resolve, bool testOnly, int firstLimb);
// Tests m against every other loaded collision model: forward 0..3999, or in
// reverse 3999..1. The third flag is not read.
int ModellMegnezUtkozikE(uint32_t m, bool resolve, bool unused, bool reverse);
// 1 when m touches any other loaded collision model, scanning 0..3999 (no
// push-out; the continuation limb is reset before each test).
bool vx_touchesAnyModel(uint32_t m);
// Step-up: gives m an upward speed of 0.6 when a low obstacle stands in its
// way; m's position is the same afterwards.
void ModellLepcsoztetes(int m);
