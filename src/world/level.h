// Levels: a landscape with the models of its level grid "hma3.dat" placed one
// per cell from model 1001 on, unloading a level, and the move of the hero
// into another level. A level change is a world operation.
#pragma once

#include <cstdint>

// Loads the landscape `name` and places the models of its level grid.
void PalyaBetolt(const char* name);
// Unloads the level: deletes its models and the per-cell ground textures.
void PalyaTorol();
// Leaves the current level for level `name` (number `level`) with the hero on map cell (x, y).
void Teleport(uint32_t level, const char* name, float x, float y);

// Stops every command-file script and clears their line counters.
// Callback route: a level change restarts the scripts of the command file,
// which belongs to the show; the show defines this (show/command_file.cpp).
void vx_resetCommandScripts();
