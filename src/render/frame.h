// The frame function: world steps, event pump, tint fade, frame-rate
// measurement, the model pass, particles, post-processing, 2-D passes, swap.
#pragma once

// One whole engine frame. Not re-entrant.
void BrvoMindentRenderel();

// When set, called with a step's name just before the frame runs that step.
extern void (*vx_frameTrace)(const char* step);

// ---- the frame's own steps (each runs once per frame, in frame order) ---------------
// Moves the cast-shadow grid to the eye and ages it every second frame.
void vx_castShadowGridStep();
// Moves the screen tint one step towards its target.
void vx_tintFade();
// Picks the cel-refresh interval from fps and advances its counter.
void vx_celRefreshInterval();
