// Per-model draw settings around the limb drawer: blend value and polygon
// range accessors, the culling reset every draw uses, curved triangles.
#pragma once

#include <cstdint>

// Polygon offset off, back faces culled, culling on exactly when the model's
// cull flag is set.
void PolygonkezelesiTechnikaEllenoriz(uint32_t m);
