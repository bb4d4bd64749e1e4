// Terrain and water drawing: the visible window of the ground grid, drawn in
// numbered passes (reflection, translucent, opaque, water surface).
#pragma once

#include <cstdint>

// Draws one terrain pass: 5 reflection, 0 translucent, 3 opaque and water, 1 water.
void TalajKirajzol(char pass);
// Binds the general ground texture and makes it the drawer's last-bound slot.
void AutoTalajTexturaCacheMegkezd();
// Lit colour of the cell under (x, z) (four units a cell, z growing into the map); writes nothing off the map.
void TalajSzine(float x, float z, float& r, float& g, float& b);

// The window of cells a pass visits, x0 <= x < x1 and z0 <= z < z1, worked
// out from the camera as the pass moves it ahead (Kx, Kz), and the two
// reference points of the water surface: the cell (cx0, cz0) and (P, Q).
struct vxTerrainWindow {
    int x0, x1, z0, z1;
    double Kx, Kz;
    int cx0, cz0;
    double P, Q;
};
// The window for the current camera and settings (no GL).
vxTerrainWindow vx_terrainWindow();
// Slope shade of the corner on cell (i, j): from the next cell in z over this one.
float vx_groundShade(int i, int j);
