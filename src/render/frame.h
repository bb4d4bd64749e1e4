// The frame function: world steps, event pump, tint fade, frame-rate
// measurement, the model pass, particles, post-processing, 2-D passes, swap.
#pragma once

#include <cstdint>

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

// ---- frame state: step switches, cel-refresh hold, grid ageing ------------------------
// (the frame stamps that the limb drawer reads: render/draw_inputs.h; the screen
// tint and its target: world/screen_tint.h; the clock: core/frame_clock.h)
extern uint8_t utkozesekbe;              // run the physics step
extern uint8_t reszecskekbe;             // run the glued-particle step and the particle pass
extern uint8_t CellShadingFrissitesLetiltva;  // hold the cel refresh during the model pass
extern uint16_t cachetorolframe;         // ages the cast-shadow grid every second frame
extern uint8_t vx_savedShadowMapSwitch;  // shadow-map switch as the frame found it
