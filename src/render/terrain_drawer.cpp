// Terrain drawing: placeholder body until the terrain module is written.
#include "render/terrain_drawer.h"

void TalajKirajzol(char) {}
