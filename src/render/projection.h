// Projection and camera transform of the 3-D view, and the per-model special
// colour setters.
#pragma once

#include <cstdint>

// Starts a new picture: viewport, clear, projection, camera.
void felkeszit();
// The same view without clearing, then the viewport of the render target.
void felkeszit_marad();

// Edge of the lower-left render square: min(felbontasy, RENDERELESPRECIZITAS), at least 1.
int32_t vx_renderSquareSize();

extern uint8_t specialisnemxyminoseglehet;  // shadow map in the fixed 512 x 512 viewport
