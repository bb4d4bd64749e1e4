// The world's part of one engine frame: walk orders, physics, the removal of
// the oldest unpacked file, swimming, first person, links, glued particles
// and animation, in this order. The frame function runs it before it draws.
#pragma once

#include <cstdint>

// Told a step's name just before the step runs (the frame's trace).
using vxStepMark = void (*)(const char* step);

// One frame of the world; mark, when not null, names each step before it runs.
void vx_worldFrame(vxStepMark mark);

// ---- switches of the world steps ---------------------------------------------------
extern uint8_t utkozesekbe;              // run the physics step
extern uint8_t reszecskekbe;             // run the glued-particle step (and the frame's particle pass)
