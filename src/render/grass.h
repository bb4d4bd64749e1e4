// Grass: the blades of models 1 and 2 swaying in the wind, with a backup of
// their original vertex positions.
#pragma once

#include <cstdint>

constexpr int FUSZAL_MAX_SOKSZOG = 4096;  // polygons handled per blade model

// Backups of the blade positions: 9 floats per polygon (x, y, z of its three
// vertices), polygon k of the range at 9k .. 9k + 8; model 1 (far blades) and
// model 2 (near blades). Filled at engine load, kept for the run.
extern float FuvekTavoli[65536];
extern float FuvekKozeli[65536];
// Polygons of model 1 and model 2 handled by the backup, restore and sway.
extern uint32_t atmasolmeret, atmasolmeretm;
// Current wind phase in degrees (0..360); runs on across sway steps.
extern double SzelXjelenleg;

// Counts the blade polygons of models 1 and 2 and saves their positions when
// a model has 3 or more (once, at engine load).
void FuszalakFelkeszit();
// Writes the saved positions back into models 1 and 2.
void FuszalakEredeti();
// One sway step for model 1, then model 2: the phase moves on by 128 x SzelX
// before each, and vertices above 0.1 and 0.4 move along x.
void FuszalakUjraAnimal();
