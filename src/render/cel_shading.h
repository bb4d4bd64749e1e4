// Cel coordinates: a vertex normal turned into the cel light's frame and
// clamped, against the cel light direction, darkened in the cast-shadow grid.
// The limb drawer's cel buffers and the immediate path share them.
#pragma once

#include <cstdint>

#include "resources/resource_tables.h"

// The normal n turned by the upper-left 3x3 of M (column-major), each
// component clamped into 0.05..0.99.
void vx_celComponents(const float M[16], const float n[3], float abc[3]);

// Cel coordinates of the three vertices of triangle t for model m: the clamped
// turned normal against FenySzoge, darkened by the cast-shadow grid when that
// grid is on; stamps the triangle into the grid when the model casts into it.
void vx_celTriangle(const tagSOKSZOG& t, const float M[16], uint32_t m, float out[3]);
