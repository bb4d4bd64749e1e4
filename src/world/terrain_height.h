// Terrain height and map coordinates: the ground's height and slopes at a
// world point of the loaded landscape.
#pragma once

// Writes the ground height at world (x, z) and two slope angles; writes
// nothing at all when the point is not on the map.
void TalajMagassaga(float x, float z, float& height, float& slopeZ, float& slopeX);
