// Per-model draw settings around the limb drawer: the culling reset every
// draw uses, curved-triangle tessellation and small matrix helpers.
#pragma once

#include <cstdint>

// Polygon offset off, back faces culled, culling on exactly when the model's
// cull flag is set.
void PolygonkezelesiTechnikaEllenoriz(uint32_t m);
// Switches curved-triangle tessellation on at the given level.
void HaromszogTruformIndit(int32_t level);
// Switches curved-triangle tessellation off.
void HaromszogTruformLekapcsol();
// Transposes a 4x4 float matrix in place.
void transposeMatrix(float* m);
