// Projection and camera transform of the 3-D view, and the per-model special
// colour setters.
#pragma once

#include <cstdint>

// Starts a new picture: viewport, clear, projection, camera.
void felkeszit();
// The same view without clearing, then the viewport of the render target.
void felkeszit_marad();
// Draws the model in the tint (r, g, b) instead of its own colouring.
void ModellSpecialisSzinezes(int32_t model, float r, float g, float b);
// Back to the model's own colouring; the stored tint becomes 0, 0, 0.
void ModellSpecialisSzinezesTorol(int32_t model);

// Edge of the lower-left render square: min(felbontasy, RENDERELESPRECIZITAS), at least 1.
int32_t vx_renderSquareSize();
