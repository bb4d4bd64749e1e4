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

// ---- terrain and water state ---------------------------------------------------------
extern float talajlatotav;                   // half the drawn window in cells
extern float talajFenyesseg;                 // brightness factor of the ground colours
extern float ArnyekSzinMinimum, VilagosSzinMinimum;  // limits of the slope shade
extern uint8_t TalajViz;                     // low ground translucent over the reflection
extern uint8_t viztukrozodesvan;             // the mirrored pass is drawn
extern uint8_t vizkivankapcsolva;            // build switch: no water surface
extern int32_t viztipus2ennyi;               // one past the last water frame
extern float viztipus2ittart;                // running position in the water frames
extern float hullamittart;                   // wave phase of the mirrored pass, degrees
extern uint32_t utolsotexturavoltCache;      // slot last bound by the ground drawer
extern double SzelX, SzelY, SzelZ, Szelero;  // wind of the grass, set by every terrain pass
