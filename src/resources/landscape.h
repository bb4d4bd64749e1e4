// Landscapes: the height and colour maps "hma1.dat" and "hma2.dat" of a
// folder under "../DATA/map/" read into the ground grid. The level grid
// "hma3.dat" that places models on it is the world's (world/level.h).
#pragma once

#include <cstdint>

#include "resources/file_layer.h"

// Loads landscape `name` into the ground grid; nothing changes when a map is missing or unreadable.
void TajBetolt(const char* name);
// "../DATA/map/<name>/<file>", bounded; false (out empty) when the name is
// not a single folder name or the path would not fit.
bool vx_mapPath(char (&out)[VX_PATH], const char* name, const char* file);
