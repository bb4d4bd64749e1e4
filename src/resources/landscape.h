// Landscapes and levels: the height and colour maps "hma1.dat" and "hma2.dat"
// of a folder under "../DATA/map/" read into the ground grid, and the level
// grid "hma3.dat" that places one model per cell from model 1001 on.
#pragma once

#include <cstdint>

// Loads landscape `name` into the ground grid; nothing changes when a map is missing or unreadable.
void TajBetolt(const char* name);
// Loads the landscape `name` and places the models of its level grid.
void PalyaBetolt(const char* name);
// Unloads the level: deletes its models and the per-cell ground textures.
void PalyaTorol();
// Leaves the current level for level `name` (number `level`) with the hero on map cell (x, y).
void Teleport(uint32_t level, const char* name, float x, float y);
