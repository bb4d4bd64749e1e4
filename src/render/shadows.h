// Shadows: shadow lights, per-model shadow switches, shadow-map projection
// helpers, planar shadows and the voxel grid.
#pragma once

// Binds the coloured shadow images on units 2 (and 3) instead of the depth maps.
void ArnyekTexturaKicserelSzinesBindelesre();
// Binds the depth maps on units 2 (and 3) again.
void SzinesBindelesKicserelArnyekTexturara();
