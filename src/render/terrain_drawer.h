// Terrain and water drawing: the visible window of the ground grid, drawn in
// numbered passes (reflection, translucent, opaque, water surface).
#pragma once

// Draws one terrain pass: 5 reflection, 0 translucent, 3 opaque and water, 1 water.
void TalajKirajzol(char pass);
