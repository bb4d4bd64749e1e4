// The limb drawer: draws pool triangles first..last of the current model and
// limb with blend mode, texture layers, cel shading and outline, from the
// per-draw inputs that the per-limb steps set (render/draw_inputs.h); it picks
// the vertex-buffer or the immediate path and keeps cel buffers fresh.
#pragma once

#include <cstdint>

// Draws one limb from the per-draw globals (JelenlegiModell, JelenlegiLimb,
// blend mode, texture layers, cel and outline permissions); the model's
// transform is already on the model-view matrix.
void BrvoRenderModell(uint32_t first, uint32_t last);

// Blend mode and value of an ordinary draw from a limb's blend value a.
void vx_blendFromLimbValue(float a, uint8_t& mode, float& value);

// Sets blending, depth writes, depth function and colour for Alphablendelj and
// AlphablendeljErtek, with the special colour when SpecialisSzinezesItt is 1.
void vx_setBlendMode();

// Decides whether this draw of limb l of model m refreshes a cel-coordinate
// buffer: returns the model whose record is recomputed (the source for a
// clone) or -1, and stamps that record with the frame. Advances the model's
// parity bit once per frame.
int32_t vx_celRefreshTarget(uint32_t m, uint32_t l);

// Recomputes the cel-coordinate buffer of limb l in target's record for
// triangles first..last with matrix M.
void vx_celRecompute(uint32_t target, uint32_t l, uint32_t first, uint32_t last, const float M[16]);
