// Shadow lights, per-model shadow switches, shadow-map projection, planar
// shadows and the cast-shadow voxel grid.
#pragma once

#include <cstdint>

// Stamps the shadow of a world point (engine coordinates, z negated) into the
// voxel grid; only the first three arguments are read.
void SokszogArnyekHozzaad(float x, float y, float z, float, float, float, float, float, float);
// Cel factor of a point in the voxel grid: 0.1 in a marked cell, else 1.0.
float vx_arnyekTerkepTenyezo(float x, float y, float z);
// Binds the coloured shadow images on units 2 (and 3) instead of the depth maps.
void ArnyekTexturaKicserelSzinesBindelesre();
// Binds the depth maps on units 2 (and 3) again.
void SzinesBindelesKicserelArnyekTexturara();
// Stretches the view boxes of every loaded model that casts a shadow.
void VetettArnyekLathatosagREBUILDautoMindenModell();
// Planar shadow of model m on (true) or off.
void RegiArnyek(uint32_t m, bool on);
