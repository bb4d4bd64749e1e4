// The limb drawer: draws pool triangles first..last of the current model and
// limb with blend mode, texture layers, cel shading and outline.
#pragma once

#include <cstdint>

#include "resources/resource_tables.h"

// Draws one limb from the per-draw globals (JelenlegiModell, JelenlegiLimb,
// blend mode, texture layers, cel and outline permissions); the model's
// transform is already on the model-view matrix.
void BrvoRenderModell(uint32_t first, uint32_t last);

// Blend mode and value of an ordinary draw from a limb's blend value a.
void vx_blendFromLimbValue(float a, uint8_t& mode, float& value);

// Sets blending, depth writes, depth function and colour for Alphablendelj and
// AlphablendeljErtek, with the special colour when SpecialisSzinezesItt is 1.
void vx_setBlendMode();

// The normal n turned by the upper-left 3x3 of M (column-major), each
// component clamped into 0.05..0.99.
void vx_celComponents(const float M[16], const float n[3], float abc[3]);

// Cel coordinates of the three vertices of triangle t for model m: the clamped
// turned normal against FenySzoge, darkened by the cast-shadow grid when that
// grid is on; stamps the triangle into the grid when the model casts into it.
void vx_celTriangle(const tagSOKSZOG& t, const float M[16], uint32_t m, float out[3]);

// Whether the pool block (1000 indices) may be seen, its box moved by the
// model's root position; blocks past the table count as visible.
bool vx_blockVisible(uint32_t block);

// Decides whether this draw of limb l of model m refreshes a cel-coordinate
// buffer: returns the model whose record is recomputed (the source for a
// clone) or -1, and stamps that record with the frame. Advances the model's
// parity bit once per frame.
int32_t vx_celRefreshTarget(uint32_t m, uint32_t l);

// Recomputes the cel-coordinate buffer of limb l in target's record for
// triangles first..last with matrix M.
void vx_celRecompute(uint32_t target, uint32_t l, uint32_t first, uint32_t last, const float M[16]);

// GL name of a texture slot; 0 for a slot outside the table.
uint32_t vx_textureName(uint32_t slot);
