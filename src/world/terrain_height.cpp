// Terrain height (not written yet: no point counts as on the map, so nothing
// is written).
#include "world/terrain_height.h"

// Height and slopes at a world point.
void TalajMagassaga(float, float, float&, float&, float&) {}
