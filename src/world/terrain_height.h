// Terrain height: the ground height and slope at a world point, conversion
// between 1-based map cells and world coordinates, placing a model on a cell,
// and the ground-texture stretch that the terrain drawer reads.
#pragma once

#include <cstdint>

// ---- terrain height: ground texture stretch (read by the terrain drawer) -----
extern int32_t TALAJTEXTURASZETHUZASint;   // the ground texture repeats every n cells
extern float TALAJTEXTURASZETHUZASfloat;   // the same as a float

// Ground height and the slope angles along z and x at world (x, z); writes nothing off the map.
void TalajMagassaga(float x, float z, float& height, float& slopeZ, float& slopeX);
// Ground height at world (x, z); 0 off the map.
float TalajMagassagaY(float x, float z);
// Places the model standing on map cell (i, j), dy above the ground.
void ModellHelyePalyan(int model, int i, int j, float dy);
// World x where map column i starts.
double KonvertMapBolKordinataBaX(uint32_t i);
// World z where map row j starts.
double KonvertMapBolKordinataBaY(uint32_t j);
// 1-based map column of world x.
int32_t KonvertKordinataBolMapBaX(float x);
// 1-based map row of world z.
int32_t KonvertKordinataBolMapBaY(float z);
// The ground texture repeats every n cells; n below 1 is ignored.
void TalajTexturaSzethuzas(int n);
